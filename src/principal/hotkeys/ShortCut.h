#pragma once
// The shortcut value of a hotkey field and its translation into a system hotkey registration.
#include "platform/Controls.h"

#include <cstdint>
#include <string>

// "F1" to "F12" for those plain keys; the empty text for anything else, modifiers included.
[[nodiscard]] std::string HotKeyName(TShortCut value);

[[nodiscard]] std::uint32_t ModifiersToModFlags(THKModifiers modifiers);
// Exactly one flag gives its member; 0 or a combination gives the empty set.
[[nodiscard]] THKModifiers ModFlagsToModifiers(std::uint32_t flags);

// The key code handed to the system: F1 to F13 with exactly one modifier lose that modifier's bit;
// every other value passes whole, so a combination goes out above 255 and the system refuses it.
[[nodiscard]] std::uint32_t RegisteredKeyCode(TShortCut value);
