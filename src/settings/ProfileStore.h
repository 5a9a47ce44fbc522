#pragma once
// The library of profiles, one for both copies: a numbered subkey per profile under
// HKEY_CURRENT_USER\Software\VOSK Tapwick Profiles, holding the name the user gave, the options under
// the slot's key's names and forms, and ProfileVersion, written last. A subkey without ProfileVersion
// is a save that was interrupted: it is no profile, and the next save over its number clears it.
#include "platform/RegistryStore.h"
#include "settings/OptionControls.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

inline constexpr char kProfilesKeyPath[] = "\\Software\\VOSK Tapwick Profiles";
inline constexpr int kMaxProfiles = 50;
// In the slot's key: the name of the profile the copy applied last.
inline constexpr char kActiveProfileValue[] = "ActiveProfile";

struct ProfileEntry {
    int number = 0; // of its subkey, 1 to 50
    std::string name;
};

// A change of the library that cannot be made; its text is the one to show the user.
class EProfileRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The profiles, in the order of their names regardless of case.
[[nodiscard]] std::vector<ProfileEntry> ListProfiles(IRegistryStore& store);
// The profile of that name regardless of case.
[[nodiscard]] std::optional<ProfileEntry> FindProfile(IRegistryStore& store, const std::string& name);

// The profile's options in `into`, each from its default up. Returns the names of the values that could
// not be read (those took their defaults).
[[nodiscard]] std::vector<std::string> ReadProfile(IRegistryStore& store, int number, TOptionControls& into);

// Saves the options as the profile of that name: over the profile of that name regardless of case,
// whose number it keeps, or else in the first number no profile holds. Returns the number. Refuses a
// name that is not one (settings/ProfileName.h) and a 51st profile.
int SaveProfile(IRegistryStore& store, const std::string& name, const TOptionControls& from);

// Renames a profile, and the active profile of either copy that was this one. Refuses a name that is not
// one, and a name another profile has.
void RenameProfile(IRegistryStore& store, int number, const std::string& name);

// Deletes a profile and both copies' hotkeys for it; neither copy's options change.
void DeleteProfile(IRegistryStore& store, int number);

// The message for a profile whose values could not all be read: its name, then each value's.
[[nodiscard]] std::string ProfileValuesReport(const std::string& name,
                                              const std::vector<std::string>& failures);

// The name of the profile the copy applied last, as recorded; it may have been deleted since.
[[nodiscard]] std::optional<std::string> ActiveProfile(IRegistryStore& store, bool secondInstance);
