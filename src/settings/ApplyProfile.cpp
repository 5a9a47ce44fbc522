#include "settings/ApplyProfile.h"

#include "settings/OptionsKey.h"
#include "settings/ProfileValues.h"
#include "settings/Registry.h"
#include "settings/SaveOptions.h"

std::vector<std::string> ApplyProfile(IRegistryStore& store, const ProfileEntry& profile,
                                      TOptionControls& running, bool secondInstance) {
    TOptionControls options;
    std::vector<std::string> failures = ReadProfile(store, profile.number, options);
    CopyProfileOptions(options, running);
    SaveOptions(store, running, secondInstance);
    TRegistry registry(store);
    registry.OpenKey(OptionsKeyPath(secondInstance), true);
    registry.WriteStringWide(kActiveProfileValue, profile.name);
    return failures;
}
