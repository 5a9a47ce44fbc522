#pragma once
// The program's own small vocabulary for what the system deals in: window and icon handles, points,
// rectangles, message numbers, style and flag bits. Only platform/win32 maps them to Win32 types.
#include <cstdint>

enum class WindowHandle : std::uintptr_t { None = 0 };
enum class IconHandle : std::uintptr_t { None = 0 };

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

namespace Msg {
constexpr std::uint32_t User = 0x0400;
constexpr std::uint32_t MouseMove = 0x0200;
constexpr std::uint32_t LButtonDown = 0x0201;
constexpr std::uint32_t LButtonUp = 0x0202;
constexpr std::uint32_t LButtonDblClk = 0x0203;
constexpr std::uint32_t RButtonDown = 0x0204;
constexpr std::uint32_t RButtonUp = 0x0205;
constexpr std::uint32_t RButtonDblClk = 0x0206;
constexpr std::uint32_t MButtonDown = 0x0207;
constexpr std::uint32_t MButtonUp = 0x0208;
constexpr std::uint32_t MButtonDblClk = 0x0209;
constexpr std::uint32_t SysCommand = 0x0112;
constexpr std::uint32_t HotKey = 0x0312;
constexpr std::uint32_t TrayIcon = User + 1;
// The shell's registered "TaskbarCreated" broadcast, whatever number the system gave it.
constexpr std::uint32_t TaskbarCreated = 0xFFFF0001;
} // namespace Msg

// wParam of button messages.
namespace MouseKey {
constexpr std::uint32_t LButton = 0x0001;
constexpr std::uint32_t RButton = 0x0002;
constexpr std::uint32_t MButton = 0x0010;
} // namespace MouseKey

// Flags of a synthesized mouse event.
namespace MouseEventFlag {
constexpr std::uint32_t LeftDown = 0x0002;
constexpr std::uint32_t LeftUp = 0x0004;
constexpr std::uint32_t RightDown = 0x0008;
constexpr std::uint32_t RightUp = 0x0010;
constexpr std::uint32_t MiddleDown = 0x0020;
constexpr std::uint32_t MiddleUp = 0x0040;
constexpr std::uint32_t Absolute = 0x8000;
} // namespace MouseEventFlag

// Window style bits (GWL_STYLE).
namespace Style {
constexpr std::uint32_t MaximizeBox = 0x00010000;
constexpr std::uint32_t MinimizeBox = 0x00020000;
constexpr std::uint32_t SysMenu = 0x00080000;
} // namespace Style

// Window class style bits (GCL_STYLE).
namespace ClassStyle {
// The class's windows are told of double-clicks: the system turns a quick second press into *DBLCLK.
constexpr std::uint32_t DblClks = 0x0008;
} // namespace ClassStyle

// Modifier flags of a system hotkey registration.
namespace ModFlag {
constexpr std::uint32_t Alt = 1;
constexpr std::uint32_t Control = 2;
constexpr std::uint32_t Shift = 4;
constexpr std::uint32_t Win = 8;
} // namespace ModFlag

// System menu commands (wParam of WM_SYSCOMMAND).
namespace SysCmd {
constexpr std::uint32_t Minimize = 0xF020;
constexpr std::uint32_t Maximize = 0xF030;
constexpr std::uint32_t Close = 0xF060;
constexpr std::uint32_t Restore = 0xF120;
} // namespace SysCmd

// The low 16 bits of x in the low word and of y in the high word.
constexpr std::uint32_t MakeLParam(std::int32_t x, std::int32_t y) {
    return (static_cast<std::uint32_t>(x) & 0xFFFFu) | ((static_cast<std::uint32_t>(y) & 0xFFFFu) << 16);
}
