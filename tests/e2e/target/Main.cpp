// A click target for the end-to-end tests: one window, with child windows when asked, that appends every
// mouse-button and key message they receive to a log file, with the time it arrived. See TargetOptions.h for
// the command line.
#include "ButtonLog.h"
#include "TargetOptions.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr wchar_t kClassName[] = L"TapwickTestTarget";
constexpr wchar_t kChildClassName[] = L"TapwickTestChild";
constexpr UINT_PTR kHangCheckTimer = 1;
constexpr UINT kHangCheckMs = 50;
constexpr int kHeldHotKeyId = 1;
// Posted to the window once the releases that --move-after, --minimize-after or --exit-after wait for
// have come.
constexpr UINT kMoveMessage = WM_APP + 1;
constexpr UINT kMinimizeMessage = WM_APP + 2;
constexpr UINT kExitMessage = WM_APP + 3;

struct TargetState {
    explicit TargetState(const TargetOptions& opts) : options(opts), log(opts.logPath) {}

    TargetOptions options;
    ButtonLog log;
    long long startUs = MicrosecondsNow();
    HWND window = nullptr;
    int releases = 0;
};

const char* ButtonMessageName(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
        return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP:
        return "WM_LBUTTONUP";
    case WM_LBUTTONDBLCLK:
        return "WM_LBUTTONDBLCLK";
    case WM_RBUTTONDOWN:
        return "WM_RBUTTONDOWN";
    case WM_RBUTTONUP:
        return "WM_RBUTTONUP";
    case WM_RBUTTONDBLCLK:
        return "WM_RBUTTONDBLCLK";
    case WM_MBUTTONDOWN:
        return "WM_MBUTTONDOWN";
    case WM_MBUTTONUP:
        return "WM_MBUTTONUP";
    case WM_MBUTTONDBLCLK:
        return "WM_MBUTTONDBLCLK";
    case WM_XBUTTONDOWN:
        return "WM_XBUTTONDOWN";
    case WM_XBUTTONUP:
        return "WM_XBUTTONUP";
    default:
        return nullptr;
    }
}

bool IsRelease(UINT message) {
    return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
}

// Logs a button message of the window or of its child number `child` (0: the window itself), and counts
// the releases towards a move, a minimize or the end. Those are posted: the sender of this message is
// waiting.
void LogButton(TargetState& state, UINT message, WPARAM wParam, LPARAM lParam, int child) {
    const char* name = ButtonMessageName(message);
    if (name == nullptr)
        return;
    state.log.Button(name, wParam, lParam, child);
    if (!IsRelease(message))
        return;
    ++state.releases;
    if (state.releases == state.options.moveAfter)
        PostMessageW(state.window, kMoveMessage, 0, 0);
    if (state.releases == state.options.minimizeAfter)
        PostMessageW(state.window, kMinimizeMessage, 0, 0);
    if (state.releases == state.options.exitAfter)
        PostMessageW(state.window, kExitMessage, 0, 0);
}

const char* KeyMessageName(UINT message) {
    switch (message) {
    case WM_KEYDOWN:
        return "WM_KEYDOWN";
    case WM_KEYUP:
        return "WM_KEYUP";
    case WM_SYSKEYDOWN:
        return "WM_SYSKEYDOWN";
    case WM_SYSKEYUP:
        return "WM_SYSKEYUP";
    case WM_CHAR:
        return "WM_CHAR";
    case WM_SYSCHAR:
        return "WM_SYSCHAR";
    default:
        return nullptr;
    }
}

// Logs a key message with what its lParam says: the scan code, the extended bit, the repeat count, the
// Alt context, the previous state and the transition.
void LogKey(TargetState& state, UINT message, WPARAM wParam, LPARAM lParam, int child) {
    const char* name = KeyMessageName(message);
    if (name == nullptr || !state.options.logKeys)
        return;
    const auto bits = static_cast<unsigned long>(lParam & 0xFFFFFFFF);
    char line[200];
    std::snprintf(
        line, sizeof line,
        "%s %s=0x%02llx scan=0x%02lx ext=%lu repeat=%lu alt=%lu prev=%lu up=%lu lparam=0x%08lx child=%d",
        name, message == WM_CHAR || message == WM_SYSCHAR ? "char" : "vk",
        static_cast<unsigned long long>(wParam), (bits >> 16) & 0xFF, (bits >> 24) & 1, bits & 0xFFFF,
        (bits >> 29) & 1, (bits >> 30) & 1, (bits >> 31) & 1, bits, child);
    state.log.Event(line);
}

void MoveBy(TargetState& state) {
    RECT r;
    GetWindowRect(state.window, &r);
    SetWindowPos(state.window, nullptr, r.left + state.options.moveByX, r.top + state.options.moveByY, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    POINT origin{0, 0};
    ClientToScreen(state.window, &origin);
    state.log.Event("MOVED client=" + std::to_string(origin.x) + "," + std::to_string(origin.y));
}

bool HangIsDue(const TargetState& state) {
    const TargetOptions& options = state.options;
    if (options.hangAfterSeconds >= 0 && MicrosecondsNow() - state.startUs >= options.hangAfterSeconds * 1e6)
        return true;
    return !options.hangOnPath.empty() &&
           GetFileAttributesW(options.hangOnPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Stops pumping messages while the hang is due: whoever sends this window a message waits meanwhile.
void Hang(TargetState& state) {
    state.log.Event("HANG");
    while (HangIsDue(state))
        Sleep(kHangCheckMs);
    state.log.Event("WAKE");
}

// The state of the window a child belongs to, kept in the child's user data too.
LRESULT CALLBACK ChildWndProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (auto* state = reinterpret_cast<TargetState*>(GetWindowLongPtrW(child, GWLP_USERDATA))) {
        LogButton(*state, message, wParam, lParam, GetDlgCtrlID(child));
        LogKey(*state, message, wParam, lParam, GetDlgCtrlID(child));
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(child, &paint);
        RECT client;
        GetClientRect(child, &client);
        const std::wstring number = std::to_wstring(GetDlgCtrlID(child));
        DrawTextW(dc, number.c_str(), -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EndPaint(child, &paint);
        return 0;
    }
    return DefWindowProcW(child, message, wParam, lParam);
}

void PaintTitle(HWND window, const std::wstring& title) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    DrawTextW(dc, title.c_str(), -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EndPaint(window, &paint);
}

LRESULT CALLBACK TargetWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* state = reinterpret_cast<TargetState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (state == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);

    LogButton(*state, message, wParam, lParam, 0);
    LogKey(*state, message, wParam, lParam, 0);
    switch (message) {
    case kMoveMessage:
        MoveBy(*state);
        return 0;
    case kMinimizeMessage:
        ShowWindow(window, SW_MINIMIZE);
        state->log.Event(IsIconic(window) ? "MINIMIZED" : "NOT MINIMIZED");
        return 0;
    case kExitMessage:
        state->log.Event("EXITING");
        DestroyWindow(window);
        return 0;
    case WM_TIMER:
        if (wParam == kHangCheckTimer && HangIsDue(*state))
            Hang(*state);
        break;
    case WM_HOTKEY:
        state->log.Event("HOTKEY");
        return 0;
    case WM_PAINT:
        PaintTitle(window, state->options.title);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void ReportUsageError(const std::wstring& error) {
    const std::string text = "tapwick_target: " + std::string(error.begin(), error.end()) + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
              nullptr);
}

// Microseconds since 1970 on the system clock, which a shell reads too: with the performance counter's
// t= beside it, a test can tell where one of its own moments falls in the log.
long long WallMicroseconds() {
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    const ULARGE_INTEGER ticks{{now.dwLowDateTime, now.dwHighDateTime}};
    constexpr unsigned long long kTicksTo1970 = 116444736000000000ULL; // 100 ns ticks since 1601
    return static_cast<long long>((ticks.QuadPart - kTicksTo1970) / 10);
}

std::string ReadyLine(HWND window) {
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    RECT client;
    GetClientRect(window, &client);
    char line[192];
    std::snprintf(
        line, sizeof line, "READY pid=%lu hwnd=0x%llx client=%ld,%ld,%ldx%ld foreground=%d wall=%lld",
        GetCurrentProcessId(), static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)), origin.x,
        origin.y, client.right, client.bottom, GetForegroundWindow() == window ? 1 : 0, WallMicroseconds());
    return line;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    int argc = 0;
    const std::unique_ptr<wchar_t*, decltype(&LocalFree)> argv(CommandLineToArgvW(GetCommandLineW(), &argc),
                                                               &LocalFree);
    TargetOptions options;
    std::wstring error = L"cannot read the command line";
    if (!argv || !ParseTargetOptions(argc, argv.get(), options, error)) {
        ReportUsageError(error);
        return 2;
    }
    TargetState state(options);
    if (!state.log.IsOpen()) {
        ReportUsageError(L"cannot open the log " + options.logPath);
        return 2;
    }

    // Kept loaded for the life of the process, as a DLL the program would use.
    if (!options.loadLibrary.empty() && !LoadLibraryW(options.loadLibrary.c_str())) {
        ReportUsageError(L"cannot load " + options.loadLibrary);
        return 3;
    }

    if (options.perMonitorAware) {
        // Windows 10 (1607) and Wine, bound at run time: the window takes its thread's awareness, per-monitor
        // v2 (-4) where there is one, else v1 (-3).
        using SetContextFn = HANDLE(WINAPI*)(HANDLE);
        const auto setContext = reinterpret_cast<SetContextFn>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")));
        const auto context = [](LONG_PTR value) { return reinterpret_cast<HANDLE>(value); };
        if (!setContext || !(setContext(context(-4)) || setContext(context(-3)))) {
            ReportUsageError(L"cannot become per-monitor DPI aware");
            return 3;
        }
    }

    // Without CS_DBLCLKS a quick second press stays a plain button-down, so the log counts presses.
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = options.doubleClicks ? CS_DBLCLKS : 0;
    windowClass.lpfnWndProc = TargetWndProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
    windowClass.style = 0;
    windowClass.lpfnWndProc = ChildWndProc;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kChildClassName;
    RegisterClassExW(&windowClass);

    const DWORD style = options.popup ? WS_POPUP | WS_VISIBLE : WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    HWND window = CreateWindowExW(0, kClassName, options.title.c_str(), style, options.x, options.y,
                                  options.width, options.height, nullptr, nullptr, instance, &state);
    if (window == nullptr) {
        ReportUsageError(L"cannot create the window");
        return 3;
    }
    state.window = window;
    for (std::size_t i = 0; i < options.children.size(); ++i) {
        const ChildRect& c = options.children[i];
        const auto id = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(i + 1));
        if (!CreateWindowExW(0, kChildClassName, L"", WS_CHILD | WS_VISIBLE, c.x, c.y, c.width, c.height,
                             window, id, instance, &state)) {
            ReportUsageError(L"cannot create a child window");
            return 3;
        }
    }
    if (options.holdHotKey != 0 && !RegisterHotKey(window, kHeldHotKeyId, 0, options.holdHotKey)) {
        ReportUsageError(L"cannot register the hotkey to hold");
        return 3;
    }
    if (options.foreground)
        SetForegroundWindow(window);
    if (options.hangAfterSeconds >= 0 || !options.hangOnPath.empty())
        SetTimer(window, kHangCheckTimer, kHangCheckMs, nullptr);
    state.log.Event(ReadyLine(window));

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
