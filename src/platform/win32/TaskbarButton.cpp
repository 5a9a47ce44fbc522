#include "platform/win32/TaskbarButton.h"

#include "platform/Errors.h"
#include "platform/win32/Text.h"

namespace {

constexpr wchar_t ClassName[] = L"TapwickTaskbarButton";

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    if (GetClassInfoExW(instance, ClassName, &windowClass))
        return;
    windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = ClassName;
    if (!RegisterClassExW(&windowClass))
        throw Exception("Cannot register the window class of the taskbar button");
}

} // namespace

TaskbarButton::TaskbarButton(const std::string& title) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterWindowClass(instance, WindowProc);
    // Empty and far off the screen: only its button is ever seen. The caption, system menu and minimize
    // box are what the taskbar offers for the button.
    constexpr int farAway = -30000;
    window_ = OwnedWindow(CreateWindowExW(0, ClassName, Widen(title).c_str(),
                                          WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, farAway,
                                          farAway, 0, 0, nullptr, nullptr, instance, this));
    if (!window_)
        throw Exception("Cannot create the taskbar button");
}

void TaskbarButton::Show() {
    if (!IsWindowVisible(Hwnd()) || IsIconic(Hwnd()))
        ShowWindow(Hwnd(), SW_SHOWNOACTIVATE);
}

void TaskbarButton::Hide() {
    ShowWindow(Hwnd(), SW_HIDE);
}

void TaskbarButton::Minimize() {
    if (main_)
        ShowWindow(main_, SW_HIDE);
    ShowWindow(Hwnd(), SW_MINIMIZE);
}

bool TaskbarButton::Minimized() const {
    return IsWindowVisible(Hwnd()) && IsIconic(Hwnd());
}

void TaskbarButton::SetIcons(HICON big, HICON small) {
    SendMessageW(Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

// The main window, or the dialog it has open, takes the activation the button's window was given.
void TaskbarButton::ActivateMain() {
    if (!main_ || !IsWindowVisible(main_))
        return;
    const auto usable = [&](HWND window) {
        return window != Hwnd() && IsWindowVisible(window) && IsWindowEnabled(window);
    };
    HWND target = GetLastActivePopup(Hwnd());
    if (!usable(target))
        target = GetLastActivePopup(main_);
    if (usable(target))
        SetForegroundWindow(target);
}

LRESULT CALLBACK TaskbarButton::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(
            window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<TaskbarButton*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->HandleMessage(window, message, wParam, lParam)
                : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TaskbarButton::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            Minimize();
            return 0;
        }
        // Restored from the taskbar: the main window comes back with the button.
        if ((wParam & 0xFFF0) == SC_RESTORE) {
            const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
            if (main_) {
                ShowWindow(main_, SW_SHOW);
                ActivateMain();
            }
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
    case WM_NCDESTROY:
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
