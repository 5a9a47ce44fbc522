#pragma once
// The keys a hotkey can be: every key of the keyboard that the hotkey field shows, and the middle and
// side mouse buttons, each with its name. A shortcut value keeps a mouse button as its virtual-key code.
#include "platform/Controls.h"

#include <cstdint>
#include <string>

namespace ShortCutKey {
constexpr TShortCut MiddleButton = 0x04; // VK_MBUTTON
constexpr TShortCut SideButton1 = 0x05;  // VK_XBUTTON1, usually "back"
constexpr TShortCut SideButton2 = 0x06;  // VK_XBUTTON2
} // namespace ShortCutKey

enum class KeyKind {
    Unknown,       // no key the field can show
    PointerButton, // the left or right mouse button, which are never hotkeys
    Modifier,      // Ctrl, Shift, Alt or Windows, which are no hotkey alone
    MouseButton,   // the middle and side buttons
    TypingKey,     // a key that other programs need for typing
    OtherKey,      // F-keys, Pause, the arrows, ...
};

[[nodiscard]] KeyKind KindOfKey(std::uint8_t virtualKey);
[[nodiscard]] bool IsMouseButton(TShortCut value);

// The key's name in the current language; the empty text for a key of no name.
[[nodiscard]] std::string KeyName(std::uint8_t virtualKey);
// The whole shortcut as the user reads it: "Ctrl+K", "Pause", "Shift+Botão lateral 1"; 0 gives "".
[[nodiscard]] std::string ShortCutText(TShortCut value);

// The name a hotkey field draws itself, where the system's field names no key: a shortcut of a mouse
// button; the empty text otherwise.
[[nodiscard]] std::string OwnFieldName(TShortCut value);

// What the rule of a hotkey field makes of a value.
enum class HotKeyVerdict {
    Accepted,
    Warned,  // a typing key without a modifier: it stops reaching other programs
    Refused, // a key that cannot be a hotkey, or two or three modifiers
};
[[nodiscard]] HotKeyVerdict JudgeHotKey(TShortCut value);

// A stored value's key can be held by a hotkey field: none, or a key that is no lone modifier, no left
// or right button and has a name. Its modifiers are judged when it is registered, as they always were.
[[nodiscard]] bool IsStorableKey(TShortCut value);
