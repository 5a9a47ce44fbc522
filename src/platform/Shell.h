#pragma once
// The shell: icons, the notification-area icon and popup menus.
#include "platform/Types.h"

#include <cstdint>
#include <string>
#include <vector>

// <windows.h> makes LoadIcon a macro; the shell's own method keeps its name wherever this is included.
#ifdef LoadIcon
#undef LoadIcon
#endif

enum class IconResource { Idle, LeftRun, RightRun, MiddleRun, KeyRun };

// The first, 88-byte ANSI layout of the notification-area record (on 32-bit Windows).
struct TNotifyIconData {
    std::uint32_t cbSize = 0;
    WindowHandle hWnd = WindowHandle::None;
    std::uint32_t uID = 0;
    std::uint32_t uFlags = 0;
    std::uint32_t uCallbackMessage = 0;
    IconHandle hIcon = IconHandle::None;
    char szTip[64] = {};
};

namespace NotifyFlag {
constexpr std::uint32_t Message = 1;
constexpr std::uint32_t Icon = 2;
constexpr std::uint32_t Tip = 4;
} // namespace NotifyFlag

enum class NotifyOp { Add = 0, Modify = 1, Delete = 2 };

// A submenu that leads a popup menu: its caption, its items and the one checked (-1: none). Without
// items there is none.
struct PopupSubmenu {
    std::string caption;
    std::vector<std::string> items;
    int checked = -1;
};

class IShell {
public:
    virtual ~IShell() = default;
    // Handles of the program's own icons; they live as long as the program.
    virtual IconHandle LoadIcon(IconResource icon) = 0;
    virtual IconHandle ApplicationIcon() = 0;
    // Shown on the taskbar button and by every window without an icon of its own.
    virtual void SetApplicationIcon(IconHandle icon) = 0;
    virtual bool NotifyIcon(NotifyOp op, const TNotifyIconData& data) = 0;
    // Shows a popup menu at a screen point and returns the chosen item, -1 when none; the submenu's items
    // are numbered after the menu's own.
    virtual int PopupMenu(WindowHandle owner, TPoint at, const std::vector<std::string>& items,
                          const PopupSubmenu& submenu = {}) = 0;
};
