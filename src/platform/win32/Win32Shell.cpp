#include "platform/win32/Win32Shell.h"

#include "platform/win32/Dpi.h"
#include "platform/win32/IconResources.h"
#include "platform/win32/Text.h"

#include <cstring>

#if defined(__i386__)
static_assert(NOTIFYICONDATAA_V1_SIZE == 88, "the first notification-area record is 88 bytes");
static_assert(sizeof(TNotifyIconData) == 88, "the program's tray record mirrors the 88-byte layout");
#endif

namespace {

// The icon drawn for the size the system gives its icons at dpi.
OwnedIcon LoadSized(IconResource icon, int widthMetric, int heightMetric, UINT dpi) {
    return OwnedIcon(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), IconResourceName(icon),
                                                   IMAGE_ICON, SystemMetricForDpi(widthMetric, dpi),
                                                   SystemMetricForDpi(heightMetric, dpi), 0)));
}

} // namespace

Win32Shell::Win32Shell() {
    applicationIcon_ = LoadIcon(IconResource::Idle);
}

// At the DPI of the primary monitor, which holds the notification area and the main window.
IconHandle Win32Shell::LoadIcon(IconResource icon) {
    IconPair& pair = icons_[static_cast<std::size_t>(icon)];
    if (!pair.small) {
        const UINT dpi = DpiAtPoint({0, 0});
        pair.small = LoadSized(icon, SM_CXSMICON, SM_CYSMICON, dpi);
        pair.big = LoadSized(icon, SM_CXICON, SM_CYICON, dpi);
    }
    return ToIconHandle(pair.small.Get());
}

void Win32Shell::SetApplicationIcon(IconHandle icon) {
    applicationIcon_ = icon;
    ShowApplicationIcon();
}

void Win32Shell::SetApplicationIconView(ApplicationIconView view) {
    view_ = std::move(view);
    ShowApplicationIcon();
}

// The taskbar takes the large picture of the same icon where there is one.
void Win32Shell::ShowApplicationIcon() {
    if (!view_)
        return;
    HICON small = ToHicon(applicationIcon_);
    HICON big = small;
    for (const IconPair& pair : icons_)
        if (pair.small.Get() == small && pair.big)
            big = pair.big.Get();
    view_(big, small);
}

bool Win32Shell::NotifyIcon(NotifyOp op, const TNotifyIconData& data) {
    NOTIFYICONDATAA record{};
    record.cbSize = NOTIFYICONDATAA_V1_SIZE;
    record.hWnd = ToHwnd(data.hWnd);
    record.uID = data.uID;
    record.uFlags = data.uFlags;
    record.uCallbackMessage = data.uCallbackMessage;
    record.hIcon = ToHicon(data.hIcon);
    std::memcpy(record.szTip, data.szTip, sizeof(data.szTip));
    record.szTip[sizeof(data.szTip) - 1] = '\0';
    DWORD message = NIM_ADD;
    if (op == NotifyOp::Modify)
        message = NIM_MODIFY;
    else if (op == NotifyOp::Delete)
        message = NIM_DELETE;
    if (!notifyIcon_) {
        shell32_.emplace(L"shell32.dll");
        notifyIcon_ = shell32_->Function<NotifyIconFn>("Shell_NotifyIconA");
        if (!notifyIcon_)
            return false;
    }
    return notifyIcon_(message, &record) != FALSE;
}

// The owner comes to the foreground first and gets a null message after, or the menu would not close
// when the user clicks elsewhere.
int Win32Shell::PopupMenu(WindowHandle owner, TPoint at, const std::vector<std::string>& items,
                          const PopupSubmenu& submenu) {
    OwnedMenu menu(CreatePopupMenu());
    if (!menu)
        return -1;
    if (!submenu.items.empty()) {
        OwnedMenu sub(CreatePopupMenu());
        if (!sub)
            return -1;
        for (std::size_t i = 0; i < submenu.items.size(); ++i)
            AppendMenuW(sub.Get(), MF_STRING | (static_cast<int>(i) == submenu.checked ? MF_CHECKED : 0),
                        items.size() + i + 1, Widen(submenu.items[i]).c_str());
        // The menu destroys its submenus with itself.
        if (AppendMenuW(menu.Get(), MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Get()),
                        Widen(submenu.caption).c_str()))
            (void)sub.Detach();
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        AppendMenuW(menu.Get(), MF_STRING, i + 1, Widen(items[i]).c_str());
    HWND window = ToHwnd(owner);
    SetForegroundWindow(window);
    const int chosen = static_cast<int>(TrackPopupMenu(
        menu.Get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.X, at.Y,
        0, window, nullptr));
    PostMessageW(window, WM_NULL, 0, 0);
    return chosen > 0 ? chosen - 1 : -1;
}
