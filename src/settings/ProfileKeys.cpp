#include "settings/ProfileKeys.h"

#include "settings/HotKeyOptions.h"
#include "settings/LoadOptions.h"
#include "settings/OptionsKey.h"
#include "settings/ProfileStore.h"
#include "settings/Registry.h"
#include "settings/SaveOptions.h"
#include "settings/SecondSlotShift.h"
#include "settings/ShortCutKeys.h"

#include <exception>

namespace {
// A second copy with no key of its own runs on the first copy's options, its hotkeys shifted; the key
// its profile hotkeys make would have it start on the defaults from then on. So those options go into
// its key first, as it registers them.
void KeepBorrowedOptions(IRegistryStore& store) {
    TRegistry registry(store);
    if (registry.KeyExists(OptionsKeyPath(true)))
        return;
    TOptionControls options;
    (void)LoadOptions(store, options,
                      true); // a value that cannot be read keeps its default, as it does there
    for (const HotKeyOption& option : kHotKeyOptions) {
        THotKey& field = options.*option.field;
        if (field.HotKey() != 0)
            field.SetHotKey(SecondSlotShortCut(field.HotKey()));
    }
    SaveOptions(store, options, true);
}
} // namespace

std::string ProfileKeysPath(bool secondInstance) {
    return OptionsKeyPath(secondInstance) + "\\ProfileKeys";
}

TShortCut ProfileHotKey(IRegistryStore& store, bool secondInstance, int number) {
    TRegistry registry(store);
    const std::string name = std::to_string(number);
    if (!registry.OpenKeyReadOnly(ProfileKeysPath(secondInstance)) || !registry.ValueExists(name))
        return 0;
    try {
        const std::int32_t stored = registry.ReadInteger(name);
        const auto key = static_cast<TShortCut>(stored);
        return stored > 0 && stored <= 0xFFFF && IsStorableKey(key) ? key : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

void SetProfileHotKey(IRegistryStore& store, bool secondInstance, int number, TShortCut key) {
    TRegistry registry(store);
    const std::string name = std::to_string(number);
    if (key == 0) {
        if (registry.OpenKey(ProfileKeysPath(secondInstance), false))
            registry.DeleteValue(name);
        return;
    }
    if (secondInstance)
        KeepBorrowedOptions(store);
    registry.OpenKey(ProfileKeysPath(secondInstance), true);
    registry.WriteInteger(name, key);
}

std::vector<ProfileHotKeyEntry> ProfileHotKeys(IRegistryStore& store, bool secondInstance) {
    std::vector<ProfileHotKeyEntry> keys;
    for (const ProfileEntry& profile : ListProfiles(store))
        if (const TShortCut key = ProfileHotKey(store, secondInstance, profile.number))
            keys.push_back({profile.number, key});
    return keys;
}
