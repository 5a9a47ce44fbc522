#pragma once
// The hotkeys that apply profiles, kept per copy in the subkey ProfileKeys of the slot's key: value
// name the profile's number, data its shortcut word. The two copies never share one.
#include "platform/Controls.h"
#include "platform/RegistryStore.h"

#include <string>
#include <vector>

// The subkey, from the root.
[[nodiscard]] std::string ProfileKeysPath(bool secondInstance);

// 0 when the profile has none, or what is stored cannot be one.
[[nodiscard]] TShortCut ProfileHotKey(IRegistryStore& store, bool secondInstance, int number);

struct ProfileHotKeyEntry {
    int number; // the profile's
    TShortCut key;
};
// The hotkeys the copy keeps for the profiles of the library, in the library's order.
[[nodiscard]] std::vector<ProfileHotKeyEntry> ProfileHotKeys(IRegistryStore& store, bool secondInstance);
// 0 removes it.
void SetProfileHotKey(IRegistryStore& store, bool secondInstance, int number, TShortCut key);

// A profile's hotkey is registered under this plus the profile's number: above the run hotkeys'
// identifiers, and below 256, for the byte above to tell the chords of held modifiers apart.
inline constexpr int kFirstProfileHotKeyId = 100;
