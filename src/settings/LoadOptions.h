#pragma once
// Reads the slot's options into a set of option controls at start.
#include "platform/RegistryStore.h"
#include "settings/OptionControls.h"

#include <string>
#include <vector>

struct LoadedOptions {
    // A second copy whose own key does not exist yet read the first copy's.
    bool borrowedFirstSlot = false;
    // Why each option that could not be loaded was not, in load order; empty when all went well.
    std::vector<std::string> failures;
    // The failures, one a line.
    [[nodiscard]] std::string Report() const;
};

// Mirrors the start-with-Windows entry into ckbIniciaWindows (its click handler then rewrites the entry
// with the current path), then applies every value of the slot's options key that is present. A value
// that cannot be read, or a rewrite that is refused, is set aside in the result and the load goes on:
// the control of a bad value keeps what it held. Nothing is written to the options key.
[[nodiscard]] LoadedOptions LoadOptions(IRegistryStore& store, TOptionControls& into, bool secondInstance);
