#include "settings/AutoStart.h"

#include "settings/Registry.h"
#include "settings/SlotNames.h"

namespace {
// Where Windows finds the programs it starts when any user logs on.
constexpr const char* kRunKeyPath = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
} // namespace

bool AutoStartEntryExists(IRegistryStore& store, bool secondInstance) {
    TRegistry registry(store);
    registry.SetRootKey(RegRoot::LocalMachine);
    registry.OpenKey(kRunKeyPath, false);
    return registry.ValueExists(AutoStartValueName(secondInstance));
}

void ApplyAutoStartEntry(IRegistryStore& store, const TCheckBox& box, bool secondInstance,
                         const std::string& exePath) {
    const std::string valueName = AutoStartValueName(secondInstance);
    TRegistry registry(store);
    registry.SetRootKey(RegRoot::LocalMachine);
    registry.OpenKey(kRunKeyPath, false);
    // The wide write keeps a path with characters outside the system's code page whole.
    if (box.Checked())
        registry.WriteStringWide(valueName, "\"" + exePath + "\"");
    else
        registry.DeleteValue(valueName);
}
