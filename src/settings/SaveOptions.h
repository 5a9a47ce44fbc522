#pragma once
// Writes the options shown by a set of option controls to the slot's own options key.
#include "platform/RegistryStore.h"
#include "settings/OptionControls.h"

// Creates the key when missing and writes every stored option, except one that earlier versions do not
// know while it holds its default and is not stored yet. A registry error ends the save at the
// failing value (the ones before it stay written) and goes out to the caller.
void SaveOptions(IRegistryStore& store, const TOptionControls& from, bool secondInstance);
