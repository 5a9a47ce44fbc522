#include "platform/win32/Win32Desktop.h"

#include "platform/win32/Dpi.h"
#include "platform/win32/Handles.h"
#include "platform/win32/InputMark.h"
#include "platform/win32/KeyboardLayout.h"
#include "platform/win32/PointCapture.h"
#include "platform/win32/PreciseWait.h"

#include <windows.h>

namespace {
// A hung target costs one such wait per message instead of freezing the program.
constexpr UINT kButtonMessageTimeoutMs = 1000;
// How long after a run the hotkey message of its last press of a key may still come.
constexpr DWORD kLateHotKeyMs = 500;
} // namespace

bool Win32Desktop::GetCursorPos(TPoint& point) {
    POINT p;
    if (!::GetCursorPos(&p))
        return false;
    point = {p.x, p.y};
    return true;
}

void Win32Desktop::SetCursorPos(std::int32_t x, std::int32_t y) {
    ::SetCursorPos(x, y);
    watch_.Placed({x, y});
}

WindowHandle Win32Desktop::WindowFromPoint(TPoint point) {
    return ToWindowHandle(::WindowFromPoint({point.X, point.Y}));
}

bool Win32Desktop::WindowExists(WindowHandle window) {
    return window != WindowHandle::None && IsWindow(ToHwnd(window));
}

std::uint32_t Win32Desktop::WindowProcess(WindowHandle window) {
    DWORD process = 0;
    if (window == WindowHandle::None || !GetWindowThreadProcessId(ToHwnd(window), &process))
        return 0;
    return process;
}

bool Win32Desktop::IsMinimized(WindowHandle window) {
    return IsIconic(ToHwnd(window)) != FALSE;
}

bool Win32Desktop::IsPointCapture(WindowHandle window) {
    return window != WindowHandle::None && IsPointCaptureWindow(ToHwnd(window));
}

WindowHandle Win32Desktop::RootWindow(WindowHandle window) {
    return window == WindowHandle::None ? WindowHandle::None
                                        : ToWindowHandle(GetAncestor(ToHwnd(window), GA_ROOT));
}

// One level at a time, each in its own client coordinates, down to a window with no child at the point.
WindowHandle Win32Desktop::ChildWindowAt(WindowHandle window, TPoint point) {
    HWND at = ToHwnd(window);
    while (at != nullptr) {
        POINT client{point.X, point.Y};
        ScreenToClient(at, &client);
        const HWND child =
            ChildWindowFromPointEx(at, client, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED | CWP_SKIPTRANSPARENT);
        if (child == nullptr || child == at)
            break;
        at = child;
    }
    return ToWindowHandle(at);
}

std::uint32_t Win32Desktop::GetWindowStyle(WindowHandle window) {
    return static_cast<std::uint32_t>(GetWindowLongW(ToHwnd(window), GWL_STYLE));
}

std::uint32_t Win32Desktop::GetClassStyle(WindowHandle window) {
    return static_cast<std::uint32_t>(GetClassLongPtrW(ToHwnd(window), GCL_STYLE));
}

TRect Win32Desktop::GetWindowRect(WindowHandle window) {
    RECT r{};
    ::GetWindowRect(ToHwnd(window), &r);
    return {r.left, r.top, r.right, r.bottom};
}

TPoint Win32Desktop::ClientOrigin(WindowHandle window) {
    POINT origin{0, 0};
    ClientToScreen(ToHwnd(window), &origin);
    return {origin.x, origin.y};
}

TRect Win32Desktop::GetClientRect(WindowHandle window) {
    RECT r{};
    ::GetClientRect(ToHwnd(window), &r);
    return {r.left, r.top, r.right, r.bottom};
}

TWindowDpi Win32Desktop::WindowDpi(WindowHandle window) {
    return DpiOfAnyWindow(ToHwnd(window));
}

int Win32Desktop::MonitorDpi(TPoint point) {
    return static_cast<int>(DpiAtPoint({point.X, point.Y}));
}

// The state at this moment, not the one the last message of this thread saw: the key is held in
// another program. A mouse button that went down as a hotkey never reached the system's state.
bool Win32Desktop::IsKeyDown(std::uint32_t virtualKey) {
    if (virtualKey <= 0xFF && mouse_.ButtonDown(static_cast<std::uint8_t>(virtualKey)))
        return true;
    return (GetAsyncKeyState(static_cast<int>(virtualKey)) & 0x8000) != 0;
}

WindowHandle Win32Desktop::GetForegroundWindow() {
    return ToWindowHandle(::GetForegroundWindow());
}

bool Win32Desktop::MouseEvent(std::uint32_t flags, std::int32_t dx, std::int32_t dy) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.dwFlags = flags;
    input.mi.dwExtraInfo = kTapwickInputMark;
    return SendInput(1, &input, sizeof(input)) == 1;
}

bool Win32Desktop::SendButtonMessage(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                     std::uint32_t lParam) {
    DWORD_PTR result = 0;
    // SMTO_NORMAL still lets this thread answer messages sent to its own windows while it waits.
    if (SendMessageTimeoutW(ToHwnd(window), message, wParam, static_cast<LPARAM>(lParam),
                            SMTO_NORMAL | SMTO_ABORTIFHUNG, kButtonMessageTimeoutMs, &result))
        return true;
    // A window that does not answer in time, or is gone, is not a refusal.
    return GetLastError() != ERROR_ACCESS_DENIED;
}

void Win32Desktop::Pause(std::uint32_t ms) {
    PreciseWait(ms);
}

IntegrityRank Win32Desktop::CompareIntegrity(WindowHandle window) {
    return integrity_.Compare(ToHwnd(window));
}

bool Win32Desktop::KeyEvent(std::uint8_t code, std::uint8_t scan, std::uint32_t flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = code;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    input.ki.dwExtraInfo = kTapwickInputMark;
    if (!(flags & KEYEVENTF_KEYUP))
        ownPressAt_[code] = GetTickCount() | 1; // 0 is never
    return SendInput(1, &input, sizeof input) == 1;
}

bool Win32Desktop::OwnKeyPress(std::uint8_t code) {
    if (watch_.Watching())
        return watch_.OwnPress(code);
    // The run that pressed it has ended, its watch with it; the hotkey message of its last press may
    // still be on its way.
    return ownPressAt_[code] != 0 && GetTickCount() - ownPressAt_[code] < kLateHotKeyMs;
}

bool Win32Desktop::PostKeyMessage(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                  std::uint32_t lParam) {
    if (PostMessageW(ToHwnd(window), message, wParam, static_cast<LPARAM>(lParam)))
        return true;
    return GetLastError() != ERROR_ACCESS_DENIED;
}

WindowHandle Win32Desktop::FocusOf(WindowHandle window) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    const DWORD id = GetWindowThreadProcessId(ToHwnd(window), nullptr);
    if (id != 0 && GetGUIThreadInfo(id, &thread) && thread.hwndFocus)
        return ToWindowHandle(thread.hwndFocus);
    return window;
}

std::uint16_t Win32Desktop::LayoutScanCode(WindowHandle window, std::uint8_t code) {
    HWND of = window == WindowHandle::None ? ::GetForegroundWindow() : ToHwnd(window);
    HKL layout = GetKeyboardLayout(of ? GetWindowThreadProcessId(of, nullptr) : 0);
    if (const UINT scan = MapVirtualKeyExW(code, MAPVK_VK_TO_VSC_EX, layout))
        return static_cast<std::uint16_t>(scan);
    return static_cast<std::uint16_t>(MapVirtualKeyExW(code, MAPVK_VK_TO_VSC, layout));
}

std::string Win32Desktop::KeyCharacter(std::uint8_t code) {
    return LayoutCharacter(code);
}

KeyboardRepeat Win32Desktop::KeyboardRepeatSettings() {
    KeyboardRepeat settings;
    int delay = 0;
    DWORD speed = 0;
    if (SystemParametersInfoW(SPI_GETKEYBOARDDELAY, 0, &delay, 0))
        settings.delay = delay;
    if (SystemParametersInfoW(SPI_GETKEYBOARDSPEED, 0, &speed, 0))
        settings.speed = static_cast<int>(speed);
    return settings;
}

void Win32Desktop::WatchUserInput(bool on) {
    if (on)
        watch_.Start();
    else
        watch_.Stop();
}

bool Win32Desktop::UserHoldsKey(std::uint8_t code) {
    return watch_.Watching() ? watch_.Holds(code) : IsKeyDown(code);
}
