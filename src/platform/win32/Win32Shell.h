#pragma once
// The shell on Win32: the program's icons from its resources, the application icon on the main window,
// the notification-area icon (the ANSI record of the first layout) and popup menus.
#include "platform/Shell.h"
#include "platform/win32/Handles.h"
#include "platform/win32/SystemLibrary.h"

#include <shellapi.h>

#include <array>
#include <functional>
#include <optional>

#undef LoadIcon // defined again by <windows.h> when it came after Shell.h

// Where the application icon shows (the main window and its taskbar button): the large and the small
// picture.
using ApplicationIconView = std::function<void(HICON big, HICON small)>;

class Win32Shell final : public IShell {
public:
    // Loads each icon at its first use, in the small and the large size; they live as long as the shell.
    Win32Shell();

    // The small-size handle: the one for title bars and the notification area.
    IconHandle LoadIcon(IconResource icon) override;
    IconHandle ApplicationIcon() override { return applicationIcon_; }
    void SetApplicationIcon(IconHandle icon) override;
    bool NotifyIcon(NotifyOp op, const TNotifyIconData& data) override;
    int PopupMenu(WindowHandle owner, TPoint at, const std::vector<std::string>& items,
                  const PopupSubmenu& submenu = {}) override;

    // Shown at once and on every change; empty once the main window is gone.
    void SetApplicationIconView(ApplicationIconView view);

private:
    struct IconPair {
        OwnedIcon small;
        OwnedIcon big;
    };
    void ShowApplicationIcon();

    using NotifyIconFn = decltype(&Shell_NotifyIconA);
    // shell32, loaded at the first use of the notification area: most runs of the program never show
    // the icon, and the library with what it brings costs start-up time and memory.
    std::optional<SystemLibrary> shell32_;
    NotifyIconFn notifyIcon_ = nullptr;

    std::array<IconPair, 3> icons_;
    IconHandle applicationIcon_ = IconHandle::None;
    ApplicationIconView view_;
};
