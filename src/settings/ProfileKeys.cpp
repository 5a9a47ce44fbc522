#include "settings/ProfileKeys.h"

#include "settings/OptionsKey.h"
#include "settings/ProfileStore.h"
#include "settings/Registry.h"
#include "settings/ShortCutKeys.h"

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
