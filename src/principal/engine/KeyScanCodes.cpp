#include "principal/engine/KeyScanCodes.h"

#include "platform/Keys.h"

namespace {

struct FixedKey {
    std::uint8_t code;
    std::uint8_t scan;
    bool extended;
    // The numeric keypad has a twin of it (Enter; the arrows and the block above them with Num Lock off):
    // the same code and scan code, with the extension the other way round.
    bool numpadTwin;
};

// Set 1 scan codes of the keys that sit in the same place on every layout.
constexpr FixedKey kFixedKeys[] = {
    {VKey::Back, 0x0E, false, false},     {VKey::Tab, 0x0F, false, false},
    {VKey::Clear, 0x4C, false, false},    {VKey::Return, 0x1C, false, true},
    {VKey::Shift, 0x2A, false, false},    {VKey::Control, 0x1D, false, false},
    {VKey::Menu, 0x38, false, false},     {VKey::Capital, 0x3A, false, false},
    {VKey::Escape, 0x01, false, false},   {VKey::Space, 0x39, false, false},
    {VKey::Prior, 0x49, true, true},      {VKey::Next, 0x51, true, true},
    {VKey::End, 0x4F, true, true},        {VKey::Home, 0x47, true, true},
    {VKey::Left, 0x4B, true, true},       {VKey::Up, 0x48, true, true},
    {VKey::Right, 0x4D, true, true},      {VKey::Down, 0x50, true, true},
    {VKey::Snapshot, 0x37, true, false},  {VKey::Insert, 0x52, true, true},
    {VKey::Delete, 0x53, true, true},     {VKey::LWin, 0x5B, true, false},
    {VKey::RWin, 0x5C, true, false},      {VKey::Apps, 0x5D, true, false},
    {VKey::Multiply, 0x37, false, false}, {VKey::Add, 0x4E, false, false},
    {VKey::Subtract, 0x4A, false, false}, {VKey::Decimal, 0x53, false, false},
    {VKey::Divide, 0x35, true, false},    {VKey::NumLock, 0x45, true, false},
    {VKey::Scroll, 0x46, false, false},   {VKey::LShift, 0x2A, false, false},
    {VKey::RShift, 0x36, false, false},   {VKey::LControl, 0x1D, false, false},
    {VKey::RControl, 0x1D, true, false},  {VKey::LMenu, 0x38, false, false},
    {VKey::RMenu, 0x38, true, false},
};

// Num 0 to Num 9, in order.
constexpr std::uint8_t kNumpadDigits[] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};

// F1 to F24, in order.
constexpr std::uint8_t kFunctionKeys[] = {0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42,
                                          0x43, 0x44, 0x57, 0x58, 0x64, 0x65, 0x66, 0x67,
                                          0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x76};

} // namespace

KeyScan ScanCodeOf(std::uint8_t code, bool numpad, const LayoutScanCode& layout) {
    // A real Pause sends $E1 $1D $45, which no single synthesized scan code can; its messages carry $45.
    if (code == VKey::Pause)
        return {0x45, false, true};
    for (const FixedKey& key : kFixedKeys)
        if (key.code == code)
            return {key.scan, key.extended != (numpad && key.numpadTwin), false};
    if (code >= VKey::Numpad0 && code <= VKey::Numpad9)
        return {kNumpadDigits[code - VKey::Numpad0], false, false};
    if (code >= VKey::F1 && code <= VKey::F24)
        return {kFunctionKeys[code - VKey::F1], false, false};
    const std::uint16_t fromLayout = layout ? layout(code) : 0;
    const std::uint8_t prefix = fromLayout >> 8;
    const auto scan = static_cast<std::uint8_t>(fromLayout & 0xFF);
    if (scan == 0 || (prefix != 0 && prefix != 0xE0))
        return {scan, false, true};
    return {scan, prefix == 0xE0, false};
}
