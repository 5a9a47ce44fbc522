#pragma once
// What a number field takes: whole numbers from `least` to `most`, in at most `maxLength` typed
// characters (0: no limit). A number past either end is told and replaced at once; a field whose least
// number is below 0 lets a leading minus be typed.
#include "settings/Language.h"

#include <cstdint>

struct NumberRule {
    std::int32_t most;
    UiText tooLarge;
    const char* largeReplacement;
    int maxLength = 0;
    std::int32_t least = 0;
    const UiText* tooSmall = nullptr; // none: a smaller number is not checked while typing
    const char* smallReplacement = nullptr;
    const char* whenLeftEmpty = "0"; // the text of a field left empty (or holding a minus alone)
};
