#pragma once
// The rule of every hotkey field the user edits: any key or the middle or side mouse button, alone or
// with one modifier, or none; a typing key alone is taken after a warning; no shortcut is held by two
// hotkey options.
#include "platform/Dialogs.h"
#include "settings/OptionControls.h"

// Checks `field` of `edited` after a user edit. The other hotkeys are those of `others` (the same set,
// unless the field is edited apart from them); a refused value is told and replaced by the one of
// `opened`, which is what the field held when its dialog opened.
void CheckHotKey(THotKey TOptionControls::*field, TOptionControls& edited, const TOptionControls& others,
                 const TOptionControls& opened, IDialogs& dialogs);
