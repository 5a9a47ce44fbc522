#pragma once
#include "platform/Dialogs.h"
#include "settings/NumberRule.h"
#include "settings/OptionControls.h"

// Gives one field its checks: its typing limit, only digits (and the minus the rule allows) can be typed, a
// number past the rule's ends is told and replaced at once, and a field left empty takes the rule's text. A
// pasted text that is not a number raises the conversion error out of the change handler.
void WireNumberField(TEdit& field, const NumberRule& rule, IDialogs& dialogs);

// Gives each number field of the option rows in `fields` the checks of its row's rule.
void WireNumberFields(TOptionControls& fields, IDialogs& dialogs);
