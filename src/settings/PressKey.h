#pragma once
// The key a key run presses, as its option holds it: a shortcut word (the key code in bits 0-7, the
// modifier bits of the hotkeys) with one bit more, ShortCutBit::Numpad, for the numeric keypad's key of
// that code: its Enter, and with Num Lock off its arrows, Home, End, Page Up and Down, Insert and Delete,
// which share their codes with the keys of the separate blocks but not their scan codes.
#include "platform/Controls.h"
#include "platform/Form.h"
#include "settings/OptionControls.h"

#include <cstdint>
#include <functional>
#include <string>

struct PressedKey {
    std::uint8_t code = 0; // the virtual-key code; 0: none
    bool numpad = false;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

[[nodiscard]] PressedKey PressedKeyOf(TShortCut word);
// The word of the option "Tecla a pressionar"; 0 while it holds none (or anything but a word).
[[nodiscard]] TShortCut PressKeyOf(const TOptionControls& options);
[[nodiscard]] TShortCut PressKeyWord(const PressedKey& key);

// The key as the field and the status line name it, modifiers first: "Ctrl+Shift+A", "Seta esquerda",
// "Num Enter"; a character key as the layout types it ("ç" on a Brazilian keyboard, where an American one
// has ";"); an unnamed key without a character by its code ("$E9"). Empty for no key.
[[nodiscard]] std::string PressKeyName(TShortCut word, const KeyCharacter& character);
