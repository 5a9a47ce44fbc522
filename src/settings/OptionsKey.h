#pragma once
#include "settings/SlotNames.h"

#include <string>

// The slot's options key, from the root of HKEY_CURRENT_USER.
inline std::string OptionsKeyPath(bool secondInstance) {
    return std::string("\\Software\\") + OptionsKeyName(secondInstance);
}
