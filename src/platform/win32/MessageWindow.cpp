#include "platform/win32/MessageWindow.h"

#include "platform/Errors.h"
#include "platform/win32/SystemLibrary.h"

#include <string>

MessageWindow::~MessageWindow() {
    if (!hwnd_)
        return;
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
}

void MessageWindow::RegisterClassOnce(WNDCLASSEXW windowClass, const char* what) {
    windowClass.cbSize = sizeof(windowClass);
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpfnWndProc = &MessageWindow::Procedure;
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExW(windowClass.hInstance, windowClass.lpszClassName, &existing))
        return;
    if (!RegisterClassExW(&windowClass))
        throw Exception(std::string("Cannot register the window class of ") + what);
}

HWND MessageWindow::CreateFor(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style,
                              RECT bounds, HWND parent) {
    return CreateWindowExW(exStyle, className, title, style, bounds.left, bounds.top,
                           bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr,
                           GetModuleHandleW(nullptr), this);
}

void MessageWindow::AcceptFromLowerIntegrity(UINT message) const {
    using ChangeFilterFn = BOOL(WINAPI*)(HWND, UINT, DWORD, PCHANGEFILTERSTRUCT);
    if (const auto change = BoundFunction<ChangeFilterFn>(SystemLibrary::Loaded(L"user32.dll"),
                                                          "ChangeWindowMessageFilterEx"))
        change(hwnd_, message, MSGFLT_ALLOW, nullptr);
}

LRESULT CALLBACK MessageWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<MessageWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->hwnd_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    try {
        result = self->HandleMessage(message, wParam, lParam);
    } catch (...) {
        result = DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
    }
    return result;
}
