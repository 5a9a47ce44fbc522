#include "settings/AutoStart.h"

#include "platform/Errors.h"
#include "platform/FolderPaths.h"
#include "settings/Registry.h"
#include "settings/SlotNames.h"
#include "settings/Texts.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Where Windows finds the programs it starts at logon: under HKEY_LOCAL_MACHINE for every user, under
// HKEY_CURRENT_USER for this one.
constexpr const char* kRunKeyPath = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr RegRoot kRunRoots[] = {RegRoot::LocalMachine, RegRoot::CurrentUser};

bool HeldIn(IRegistryStore& store, RegRoot root, const std::string& name) {
    TRegistry registry(store);
    registry.SetRootKey(root);
    return registry.OpenKeyReadOnly(kRunKeyPath) && registry.ValueExists(name);
}

bool AlreadyNames(IRegistryStore& store, RegRoot root, const std::string& name, const std::string& data) {
    TRegistry registry(store);
    registry.SetRootKey(root);
    return registry.OpenKeyReadOnly(kRunKeyPath) && registry.ReadStringWide(name) == data;
}

// Started at every user's logon, administrators' included, a machine-wide entry may only name a file that
// no other user can replace: one in a Program Files folder.
bool MayBeStartedForEveryUser(IApplication& app, const std::string& exePath) {
    const std::vector<std::string> folders = app.ProgramFilesFolders();
    return std::any_of(folders.begin(), folders.end(),
                       [&](const std::string& folder) { return InsideFolder(exePath, folder); });
}

void WriteEntry(IRegistryStore& store, const std::string& name, IApplication& app) {
    const std::string exePath = app.ExeName();
    // The wide write keeps a path with characters outside the system's code page whole.
    const std::string data = "\"" + exePath + "\"";
    // Asked only where an entry is to be written: the folders cost loading shell32 and ole32, and most
    // starts find the entry naming this exe already.
    std::optional<bool> everyUser;
    const auto mayServeEveryUser = [&] {
        if (!everyUser)
            everyUser = MayBeStartedForEveryUser(app, exePath);
        return *everyUser;
    };
    bool held = false;
    for (RegRoot root : kRunRoots) {
        if (!HeldIn(store, root, name))
            continue;
        held = true;
        if (AlreadyNames(store, root, name, data) || (root == RegRoot::LocalMachine && !mayServeEveryUser()))
            continue;
        TRegistry registry(store);
        registry.SetRootKey(root);
        if (registry.OpenKey(kRunKeyPath, false) || root == RegRoot::CurrentUser)
            registry.WriteStringWide(name, data);
    }
    if (held)
        return;
    TRegistry registry(store);
    registry.SetRootKey(RegRoot::LocalMachine);
    if (!mayServeEveryUser() || !registry.OpenKey(kRunKeyPath, false)) {
        registry.SetRootKey(RegRoot::CurrentUser);
        registry.OpenKey(kRunKeyPath, true);
    }
    registry.WriteStringWide(name, data);
}

void DeleteEntry(IRegistryStore& store, TCheckBox& box, const std::string& name) {
    bool stays = false;
    bool needsAdministrator = false;
    for (RegRoot root : kRunRoots) {
        if (!HeldIn(store, root, name))
            continue;
        TRegistry registry(store);
        registry.SetRootKey(root);
        if (registry.OpenKey(kRunKeyPath, false) && registry.DeleteValue(name))
            continue;
        stays = true;
        needsAdministrator |=
            root == RegRoot::LocalMachine && registry.LastError() == RegStatus::AccessDenied;
    }
    if (!stays)
        return;
    // Back on, since the entry is still there; its click rewrites only what may be written.
    box.SetChecked(true);
    if (needsAdministrator)
        throw ERegistryException(Tr(Txt::AutoStartNeedsAdministrator));
}

} // namespace

bool AutoStartEntryExists(IRegistryStore& store, bool secondInstance) {
    const std::string name = AutoStartValueName(secondInstance);
    return HeldIn(store, RegRoot::LocalMachine, name) || HeldIn(store, RegRoot::CurrentUser, name);
}

void ApplyAutoStartEntry(IRegistryStore& store, TCheckBox& box, bool secondInstance, IApplication& app) {
    const std::string name = AutoStartValueName(secondInstance);
    if (box.Checked())
        WriteEntry(store, name, app);
    else
        DeleteEntry(store, box, name);
}
