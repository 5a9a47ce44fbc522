#pragma once
// The shortcut value of a hotkey field and its translation into a system hotkey registration.
#include "platform/Controls.h"

#include <cstdint>
#include <string>

// The name of a plain key or mouse button ("F8", "K", "Botão lateral 1"); the empty text for a value
// with a modifier, and for a key of no name.
[[nodiscard]] std::string HotKeyName(TShortCut value);

[[nodiscard]] std::uint32_t ModifiersToModFlags(THKModifiers modifiers);
// Exactly one flag gives its member; 0 or a combination gives the empty set.
[[nodiscard]] THKModifiers ModFlagsToModifiers(std::uint32_t flags);

// The key code handed to the system: a key with exactly one modifier loses that modifier's bit; every
// other value passes whole, so a combination goes out above 255 and the system refuses it.
[[nodiscard]] std::uint32_t RegisteredKeyCode(TShortCut value);
