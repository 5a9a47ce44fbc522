// The main window's options at start and its start-with-Windows box: both kept by the options store.
#include "principal/Principal.h"
#include "settings/AutoStart.h"
#include "settings/LoadOptions.h"

// Every option that could not be loaded is told in one error box, and the start goes on: the hotkeys
// are taken after it whatever the box says.
bool TfrmPrincipal::LoadOptions() {
    const LoadedOptions loaded = ::LoadOptions(platform_.registry, *this, FSecondInstance);
    if (!loaded.failures.empty())
        platform_.dialogs.ShowError(loaded.Report());
    return loaded.borrowedFirstSlot;
}

void TfrmPrincipal::ckbIniciaWindowsClick() {
    ApplyAutoStartEntry(platform_.registry, ckbIniciaWindows, FSecondInstance, platform_.app);
}
