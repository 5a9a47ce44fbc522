#pragma once
// The keyboard in the program's own words: the virtual-key codes it names, the flags of a synthesized
// key event and the key messages. Only platform/win32 maps them to Win32's.
#include <cstdint>

namespace VKey {
constexpr std::uint8_t Back = 0x08;
constexpr std::uint8_t Tab = 0x09;
constexpr std::uint8_t Clear = 0x0C;
constexpr std::uint8_t Return = 0x0D;
constexpr std::uint8_t Shift = 0x10;
constexpr std::uint8_t Control = 0x11;
constexpr std::uint8_t Menu = 0x12; // Alt
constexpr std::uint8_t Pause = 0x13;
constexpr std::uint8_t Capital = 0x14;
constexpr std::uint8_t Escape = 0x1B;
constexpr std::uint8_t Space = 0x20;
constexpr std::uint8_t Prior = 0x21; // Page Up
constexpr std::uint8_t Next = 0x22;  // Page Down
constexpr std::uint8_t End = 0x23;
constexpr std::uint8_t Home = 0x24;
constexpr std::uint8_t Left = 0x25;
constexpr std::uint8_t Up = 0x26;
constexpr std::uint8_t Right = 0x27;
constexpr std::uint8_t Down = 0x28;
constexpr std::uint8_t Snapshot = 0x2C; // Print Screen
constexpr std::uint8_t Insert = 0x2D;
constexpr std::uint8_t Delete = 0x2E;
constexpr std::uint8_t LWin = 0x5B;
constexpr std::uint8_t RWin = 0x5C;
constexpr std::uint8_t Apps = 0x5D;
constexpr std::uint8_t Numpad0 = 0x60;
constexpr std::uint8_t Numpad9 = 0x69;
constexpr std::uint8_t Multiply = 0x6A;
constexpr std::uint8_t Add = 0x6B;
constexpr std::uint8_t Subtract = 0x6D;
constexpr std::uint8_t Decimal = 0x6E;
constexpr std::uint8_t Divide = 0x6F;
constexpr std::uint8_t F1 = 0x70;
constexpr std::uint8_t F24 = 0x87;
constexpr std::uint8_t NumLock = 0x90;
constexpr std::uint8_t Scroll = 0x91;
constexpr std::uint8_t LShift = 0xA0;
constexpr std::uint8_t RShift = 0xA1;
constexpr std::uint8_t LControl = 0xA2;
constexpr std::uint8_t RControl = 0xA3;
constexpr std::uint8_t LMenu = 0xA4;
constexpr std::uint8_t RMenu = 0xA5;
// A code no keyboard sends and no program acts on: tapped between a held Alt or Windows key and its
// release, so that the release opens no menu.
constexpr std::uint8_t Mask = 0xE8;
} // namespace VKey

// Flags of a synthesized key event.
namespace KeyEventFlag {
constexpr std::uint32_t ExtendedKey = 0x0001;
constexpr std::uint32_t KeyUp = 0x0002;
constexpr std::uint32_t ScanCode = 0x0008;
} // namespace KeyEventFlag

namespace Msg {
constexpr std::uint32_t KeyDown = 0x0100;
constexpr std::uint32_t KeyUp = 0x0101;
constexpr std::uint32_t Char = 0x0102;
constexpr std::uint32_t SysKeyDown = 0x0104;
constexpr std::uint32_t SysKeyUp = 0x0105;
constexpr std::uint32_t SysChar = 0x0106;
} // namespace Msg
