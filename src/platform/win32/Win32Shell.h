#pragma once
// The shell on Win32: the program's icons from its resources, the application icon on the main window,
// the notification-area icon (the ANSI record of the first layout) and popup menus.
#include "platform/Shell.h"
#include "platform/win32/Handles.h"

#include <array>

#undef LoadIcon // defined again by <windows.h> when it came after Shell.h

class FormWindow;

// The resource name of one of the program's icons.
const wchar_t* IconResourceName(IconResource icon);

class Win32Shell final : public IShell {
public:
    // Loads the three icons once, each in the small and the large size; they live as long as the shell.
    Win32Shell();

    // The small-size handle: the one for title bars and the notification area.
    IconHandle LoadIcon(IconResource icon) override;
    IconHandle ApplicationIcon() override { return applicationIcon_; }
    void SetApplicationIcon(IconHandle icon) override;
    bool NotifyIcon(NotifyOp op, const TNotifyIconData& data) override;
    int PopupMenu(WindowHandle owner, TPoint at, const std::vector<std::string>& items) override;

    // The main window, which shows the application icon; null once it is gone.
    void SetMainWindow(FormWindow* window);

private:
    struct IconPair {
        OwnedIcon small;
        OwnedIcon big;
    };
    void ShowApplicationIcon();

    std::array<IconPair, 3> icons_;
    IconHandle applicationIcon_ = IconHandle::None;
    FormWindow* mainWindow_ = nullptr;
};
