#pragma once
// Reads the slot's options into a set of option controls at start.
#include "platform/RegistryStore.h"
#include "settings/OptionControls.h"

// Mirrors the start-with-Windows entry into ckbIniciaWindows (its click handler then rewrites the entry
// with the current path), then applies every value of the slot's options key that is present. A second
// copy whose own key does not exist yet reads the first copy's: the result says whether it did. A
// registry error ends the load where it occurs and goes out to the caller.
bool LoadOptions(IRegistryStore& store, TOptionControls& into, bool secondInstance);
