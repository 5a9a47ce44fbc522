#pragma once
// Applying a profile to a copy's running options.
#include "platform/RegistryStore.h"
#include "settings/OptionControls.h"
#include "settings/ProfileStore.h"

#include <string>
#include <vector>

// Writes the profile's options into the running ones as the settings dialog's confirmation does (each
// control raising its own events, then the slot's key saved), and records the profile as the copy's
// active one. The caller stops a run first. Returns the names of the profile's values that could not
// be read, which took their defaults. Applied again, it changes nothing.
[[nodiscard]] std::vector<std::string> ApplyProfile(IRegistryStore& store, const ProfileEntry& profile,
                                                    TOptionControls& running, bool secondInstance);
