#include "platform/win32/TaskbarButton.h"

#include "platform/Errors.h"
#include "platform/win32/Text.h"

#include <vector>

namespace {

constexpr wchar_t ClassName[] = L"TapwickTaskbarButton";

struct OwnedSearch {
    HWND owner;
    std::vector<HWND> found;
};

// Whether owner owns window, directly or through the windows in between.
bool OwnedBy(HWND window, HWND owner) {
    for (HWND up = GetWindow(window, GW_OWNER); up; up = GetWindow(up, GW_OWNER))
        if (up == owner)
            return true;
    return false;
}

BOOL CALLBACK CollectOwned(HWND window, LPARAM param) noexcept {
    auto& search = *reinterpret_cast<OwnedSearch*>(param);
    if (IsWindowVisible(window) && OwnedBy(window, search.owner)) {
        try {
            search.found.push_back(window);
        } catch (...) {
            return FALSE; // out of memory: what was found so far
        }
    }
    return TRUE;
}

// The shown windows of this thread that owner owns, directly or not, topmost first: its dialog, the
// message box the dialog opened.
std::vector<HWND> VisibleOwnedWindows(HWND owner) {
    OwnedSearch search{owner, {}};
    EnumThreadWindows(GetCurrentThreadId(), CollectOwned, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace

TaskbarButton::TaskbarButton(const std::string& title) {
    WNDCLASSEXW windowClass{};
    windowClass.lpszClassName = ClassName;
    RegisterClassOnce(windowClass, "the taskbar button");
    // Empty and far off the screen: only its button is ever seen. The caption, system menu and minimize
    // box are what the taskbar offers for the button.
    constexpr int farAway = -30000;
    if (!CreateFor(0, ClassName, Widen(title).c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                   {farAway, farAway, farAway, farAway}, nullptr))
        throw Exception("Cannot create the taskbar button");
}

void TaskbarButton::Show() {
    const bool minimized = IsIconic(Hwnd());
    if (!IsWindowVisible(Hwnd()) || minimized)
        ShowWindow(Hwnd(), SW_SHOWNOACTIVATE);
    if (minimized)
        ShowMinimizedWindows();
}

void TaskbarButton::Hide() {
    ShowWindow(Hwnd(), SW_HIDE);
}

void TaskbarButton::Minimize() {
    if (main_ && IsWindowVisible(main_)) {
        minimizedWindows_ = VisibleOwnedWindows(main_);
        minimizedWindows_.push_back(main_);
        for (HWND window : minimizedWindows_)
            ShowWindow(window, SW_HIDE);
    }
    ShowWindow(Hwnd(), SW_MINIMIZE);
}

// The windows the minimize hid, bottom first, so that the stacking comes back as it was.
void TaskbarButton::ShowMinimizedWindows() {
    for (auto window = minimizedWindows_.rbegin(); window != minimizedWindows_.rend(); ++window)
        if (IsWindow(*window))
            ShowWindow(*window, SW_SHOWNA);
    minimizedWindows_.clear();
}

bool TaskbarButton::Minimized() const {
    return IsWindowVisible(Hwnd()) && IsIconic(Hwnd());
}

void TaskbarButton::SetIcons(HICON big, HICON small) {
    SendMessageW(Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

// The main window takes the activation the button's window was given; while a modal window of its is open
// (the settings dialog, a message box, a box the dialog opened), the enabled one on top does.
void TaskbarButton::ActivateMain() {
    if (!main_ || !IsWindowVisible(main_))
        return;
    HWND target = main_;
    if (!IsWindowEnabled(target)) {
        target = nullptr;
        for (HWND window : VisibleOwnedWindows(main_))
            if (IsWindowEnabled(window)) {
                target = window;
                break;
            }
    }
    if (target)
        SetForegroundWindow(target);
}

LRESULT TaskbarButton::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            Minimize();
            return 0;
        }
        // Restored from the taskbar: the main window comes back with the button.
        if ((wParam & 0xFFF0) == SC_RESTORE) {
            const LRESULT result = DefaultHandling(message, wParam, lParam);
            ShowMinimizedWindows();
            ActivateMain();
            return result;
        }
        break;
    case WM_CLOSE: // the taskbar's Close
        if (main_)
            PostMessageW(main_, WM_CLOSE, 0, 0);
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
            ActivateMain();
            return 0;
        }
        break;
    }
    return DefaultHandling(message, wParam, lParam);
}
