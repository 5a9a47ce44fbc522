#include "principal/Principal.h"
#include "principal/instances/Slot.h"
#include "settings/OptionValues.h"
#include "settings/Registry.h"

namespace {
// Where Windows finds the programs it starts when any user logs on.
constexpr const char* kRunKeyPath = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
} // namespace

bool TfrmPrincipal::LoadOptions() {
    ckbEsconder.SetChecked(false);
    ckbExibir.SetChecked(false);
    ckbIniciaWindows.SetChecked(false);

    TRegistry registry(platform_.registry);
    registry.SetRootKey(RegRoot::LocalMachine);
    registry.OpenKey(kRunKeyPath, false);
    // Checking the box rewrites the entry, so that it follows the executable to where it runs from now.
    if (registry.ValueExists(AutoStartValueName(FSecondInstance)))
        ckbIniciaWindows.SetChecked(true);
    registry.CloseKey();
    registry.SetRootKey(RegRoot::CurrentUser);

    // A second copy without options of its own yet reads the first copy's.
    const bool fallback = FSecondInstance && !registry.KeyExists(OptionsKeyPath(true));
    registry.OpenKey(OptionsKeyPath(FSecondInstance && !fallback), false);
    for (const OptionValue& value : kLoadOrder)
        if (registry.ValueExists(value.name))
            LoadOptionValue(registry, value, *this);
    return fallback;
}

void TfrmPrincipal::ckbIniciaWindowsClick() {
    const std::string valueName = AutoStartValueName(FSecondInstance);
    TRegistry registry(platform_.registry);
    registry.SetRootKey(RegRoot::LocalMachine);
    registry.OpenKey(kRunKeyPath, false);
    // The wide write keeps a path with characters outside the system's code page whole.
    if (ckbIniciaWindows.Checked())
        registry.WriteStringWide(valueName, "\"" + platform_.app.ExeName() + "\"");
    else
        registry.DeleteValue(valueName);
}
