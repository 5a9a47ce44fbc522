#pragma once
// The rule of every hotkey field the user edits: any key or the middle or side mouse button, alone or
// with one modifier, or none; a typing key alone is taken after a warning; no shortcut is held by two
// hotkey options.
#include "platform/Dialogs.h"
#include "settings/OptionControls.h"

#include <optional>
#include <span>

// The rule for `value`, just typed into a hotkey field, against the shortcuts `taken` by the copy's other
// hotkeys. A refused value is told, and `fallback` is returned for the field to take in its place; nothing
// is returned when the field keeps its value. A lone modifier (the user still pressing the chord) passes.
[[nodiscard]] std::optional<TShortCut> RuledHotKey(TShortCut value, std::span<const TShortCut> taken,
                                                   TShortCut fallback, IDialogs& dialogs);

// Checks `field` of `edited` after a user edit. The other hotkeys are those of `others` (the same set,
// unless the field is edited apart from them); a refused value is told and replaced by the one of
// `opened`, which is what the field held when its dialog opened.
void CheckHotKey(THotKey TOptionControls::*field, TOptionControls& edited, const TOptionControls& others,
                 const TOptionControls& opened, IDialogs& dialogs);
