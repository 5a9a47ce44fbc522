#pragma once
// The mark every input event Tapwick synthesizes carries in its extra information, the same in both
// copies: the mouse hook knows Tapwick's own clicks by it and never takes them for a hotkey.
#include <windows.h>

inline constexpr ULONG_PTR kTapwickInputMark = 0x54617077; // "Tapw"
