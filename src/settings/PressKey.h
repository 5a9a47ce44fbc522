#pragma once
// The key a key run presses, as its option holds it: a shortcut word (the key code in bits 0-7, the
// modifier bits of the hotkeys) with one bit more, Numpad, for the numeric keypad's key of that code:
// its Enter, and with Num Lock off its arrows, Home, End, Page Up and Down, Insert, Delete and Clear,
// which share their codes with the keys of the separate blocks but not their scan codes.
#include "platform/Controls.h"

#include <cstdint>
#include <functional>
#include <string>

namespace PressKeyBit {
constexpr TShortCut Numpad = 0x0100;
} // namespace PressKeyBit

struct PressedKey {
    std::uint8_t code = 0; // the virtual-key code; 0: none
    bool numpad = false;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

[[nodiscard]] PressedKey PressedKeyOf(TShortCut word);
[[nodiscard]] TShortCut PressKeyWord(const PressedKey& key);

// What a character key of the keyboard's layout types, as UTF-8 ("ç" on a Brazilian keyboard's key that
// an American one types ";" with); empty when the layout types nothing with it.
using KeyCharacter = std::function<std::string(std::uint8_t code)>;

// The key as the field and the status line name it, modifiers first: "Ctrl+Shift+A", "Seta esquerda",
// "Num Enter"; an unnamed key without a character by its code ("$E9"). Empty for no key.
[[nodiscard]] std::string PressKeyName(TShortCut word, const KeyCharacter& character);
