// The main window's options at start and its start-with-Windows box: both kept by the options store.
#include "principal/Principal.h"
#include "settings/AutoStart.h"
#include "settings/LoadOptions.h"

bool TfrmPrincipal::LoadOptions() {
    return ::LoadOptions(platform_.registry, *this, FSecondInstance);
}

void TfrmPrincipal::ckbIniciaWindowsClick() {
    ApplyAutoStartEntry(platform_.registry, ckbIniciaWindows, FSecondInstance, platform_.app);
}
