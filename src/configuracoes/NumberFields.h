#pragma once
#include "platform/Dialogs.h"
#include "settings/OptionControls.h"

// Gives each number field of `fields` its checks: only digits can be typed, a number above the field's
// maximum is told and replaced at once, and a field left empty becomes "0".
void WireNumberFields(TOptionControls& fields, IDialogs& dialogs);
