#pragma once
// The scan code a key run sends for a key, as the keyboard sends it. The keys of fixed place come from
// one table, where the system's own mapping goes wrong (the arrows and their numeric-keypad twins share
// a code, Print Screen maps to Alt+SysRq, Pause to Num Lock); a character key's comes from the keyboard
// layout, which puts "A" elsewhere on a French keyboard than on an American one.
#include <cstdint>
#include <functional>

struct KeyScan {
    std::uint8_t scan = 0;
    bool extended = false;
    // Sent by its virtual-key code: it has no scan code, or its scan code alone names another key (Pause's
    // is Num Lock's without its prefix). The scan code still goes into its messages.
    bool byCode = false;
};

// The layout's scan code for a key, as the system's extended mapping gives it: $E0 in the high byte for
// an extended key, $E1 for one with the Pause prefix, 0 for none.
using LayoutScanCode = std::function<std::uint16_t(std::uint8_t code)>;

// numpad: the numeric keypad's key of that code (see settings/PressKey.h).
[[nodiscard]] KeyScan ScanCodeOf(std::uint8_t code, bool numpad, const LayoutScanCode& layout);
