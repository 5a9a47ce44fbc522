#pragma once
// The rule of every hotkey field the user edits: only F1 to F12, alone or with one modifier, or none, and
// no shortcut held by two of the hotkey options.
#include "platform/Dialogs.h"
#include "settings/OptionControls.h"

// The hotkey options.
inline constexpr THotKey TOptionControls::*kHotKeyFields[] = {
    &TOptionControls::hokLeft, &TOptionControls::hokRight, &TOptionControls::hokCancel,
    &TOptionControls::hokMiddle, &TOptionControls::hokKey};

// Checks `field` of `edited` after a user edit. The other hotkeys are those of `others` (the same set,
// unless the field is edited apart from them); a refused value is told and replaced by the one of
// `opened`, which is what the field held when its dialog opened.
void CheckHotKey(THotKey TOptionControls::*field, TOptionControls& edited, const TOptionControls& others,
                 const TOptionControls& opened, IDialogs& dialogs);
