#pragma once
// The hotkeys that apply profiles, kept per copy in the subkey ProfileKeys of the slot's key: value
// name the profile's number, data its shortcut word. The two copies never share one.
#include "platform/Controls.h"
#include "platform/RegistryStore.h"

#include <string>

// The subkey, from the root.
[[nodiscard]] std::string ProfileKeysPath(bool secondInstance);

// 0 when the profile has none, or what is stored cannot be one.
[[nodiscard]] TShortCut ProfileHotKey(IRegistryStore& store, bool secondInstance, int number);
// 0 removes it.
void SetProfileHotKey(IRegistryStore& store, bool secondInstance, int number, TShortCut key);

// The first system hotkey identifier of a profile's hotkey: the run hotkeys hold 1 to 4.
inline constexpr int kFirstProfileHotKeyId = 100;
