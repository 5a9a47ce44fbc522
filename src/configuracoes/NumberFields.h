#pragma once
#include "platform/Dialogs.h"
#include "settings/Language.h"
#include "settings/OptionControls.h"

#include <cstdint>

// What a number field takes: whole numbers from `least` to `most`. A number past either end is told
// and replaced at once; a field whose least number is below 0 lets a leading minus be typed.
struct NumberRule {
    std::int32_t most;
    UiText tooLarge;
    const char* largeReplacement;
    std::int32_t least = 0;
    const UiText* tooSmall = nullptr; // none: a smaller number is not checked while typing
    const char* smallReplacement = nullptr;
    const char* whenLeftEmpty = "0"; // the text of a field left empty (or holding a minus alone)
};

// Gives one field its checks: only digits (and the minus the rule allows) can be typed, a number past
// the rule's ends is told and replaced at once, and a field left empty takes the rule's text. A pasted
// text that is not a number raises the conversion error out of the change handler.
void WireNumberField(TEdit& field, const NumberRule& rule, IDialogs& dialogs);

// Gives each number field of the option rows in `fields` its checks, up to the row's maximum.
void WireNumberFields(TOptionControls& fields, IDialogs& dialogs);
