#include "settings/ProfileStore.h"

#include "settings/OptionsKey.h"
#include "settings/ProfileKeys.h"
#include "settings/ProfileName.h"
#include "settings/ProfileValues.h"
#include "settings/Registry.h"
#include "settings/Texts.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr char kNameValue[] = "Name";
constexpr char kVersionValue[] = "ProfileVersion";

std::string ProfilePath(int number) {
    return std::string(kProfilesKeyPath) + "\\" + std::to_string(number);
}

// The name of a complete profile; nothing for a free number, an interrupted save or a name that is
// not one.
std::optional<std::string> ProfileNameAt(IRegistryStore& store, int number) {
    TRegistry registry(store);
    if (!registry.OpenKeyReadOnly(ProfilePath(number)) || !registry.ValueExists(kVersionValue))
        return std::nullopt;
    std::optional<std::string> name = registry.ReadStringWide(kNameValue);
    if (!name || !IsProfileName(*name))
        return std::nullopt;
    return name;
}

std::string Lowered(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void RefuseBadName(const std::string& name) {
    if (!IsProfileName(name))
        throw EProfileRefused(Tr(Txt::ProfileNameRule));
}

// Each copy's active profile that was `oldName` becomes `newName`.
void FollowRename(IRegistryStore& store, const std::string& oldName, const std::string& newName) {
    for (bool second : {false, true}) {
        TRegistry registry(store);
        if (!registry.OpenKey(OptionsKeyPath(second), false))
            continue;
        const std::optional<std::string> active = registry.ReadStringWide(kActiveProfileValue);
        if (active && SameProfileName(*active, oldName))
            registry.WriteStringWide(kActiveProfileValue, newName);
    }
}

} // namespace

std::vector<ProfileEntry> ListProfiles(IRegistryStore& store) {
    std::vector<ProfileEntry> profiles;
    for (int number = 1; number <= kMaxProfiles; ++number)
        if (std::optional<std::string> name = ProfileNameAt(store, number))
            profiles.push_back({number, std::move(*name)});
    std::stable_sort(profiles.begin(), profiles.end(), [](const ProfileEntry& a, const ProfileEntry& b) {
        return Lowered(a.name) < Lowered(b.name);
    });
    return profiles;
}

std::optional<ProfileEntry> FindProfile(IRegistryStore& store, const std::string& name) {
    for (ProfileEntry& profile : ListProfiles(store))
        if (SameProfileName(profile.name, name))
            return std::move(profile);
    return std::nullopt;
}

std::vector<std::string> ReadProfile(IRegistryStore& store, int number, TOptionControls& into) {
    TRegistry registry(store);
    registry.OpenKeyReadOnly(ProfilePath(number));
    return ReadProfileValues(registry, into);
}

int SaveProfile(IRegistryStore& store, const std::string& name, const TOptionControls& from) {
    RefuseBadName(name);
    const std::vector<ProfileEntry> profiles = ListProfiles(store);
    int number = 0;
    for (const ProfileEntry& profile : profiles)
        if (SameProfileName(profile.name, name))
            number = profile.number;
    if (number == 0) {
        if (static_cast<int>(profiles.size()) >= kMaxProfiles)
            throw EProfileRefused(Tr(Txt::ProfileLimit));
        for (number = 1; std::any_of(profiles.begin(), profiles.end(),
                                     [&](const ProfileEntry& profile) { return profile.number == number; });
             ++number) {
        }
    }
    TRegistry registry(store);
    // What an interrupted save left, or the profile replaced, goes first; the version goes last, so that
    // a save cut short anywhere leaves no profile behind.
    registry.DeleteKey(ProfilePath(number));
    registry.OpenKey(ProfilePath(number), true);
    registry.WriteStringWide(kNameValue, name);
    WriteProfileValues(registry, from);
    registry.WriteInteger(kVersionValue, 1);
    return number;
}

void RenameProfile(IRegistryStore& store, int number, const std::string& name) {
    RefuseBadName(name);
    const std::optional<std::string> oldName = ProfileNameAt(store, number);
    if (!oldName)
        return;
    for (const ProfileEntry& profile : ListProfiles(store))
        if (profile.number != number && SameProfileName(profile.name, name))
            throw EProfileRefused(Tr(Txt::ProfileNameTaken, profile.name));
    TRegistry registry(store);
    registry.OpenKey(ProfilePath(number), false);
    registry.WriteStringWide(kNameValue, name);
    FollowRename(store, *oldName, name);
}

void DeleteProfile(IRegistryStore& store, int number) {
    TRegistry(store).DeleteKey(ProfilePath(number));
    for (bool second : {false, true})
        SetProfileHotKey(store, second, number, 0);
}

std::string ProfileValuesReport(const std::string& name, const std::vector<std::string>& failures) {
    std::string report = Tr(Txt::ProfileValuesReset, name);
    for (const std::string& failure : failures)
        report += "\r" + failure;
    return report;
}

std::optional<std::string> ActiveProfile(IRegistryStore& store, bool secondInstance) {
    TRegistry registry(store);
    if (!registry.OpenKeyReadOnly(OptionsKeyPath(secondInstance)))
        return std::nullopt;
    return registry.ReadStringWide(kActiveProfileValue);
}
