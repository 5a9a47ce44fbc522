// The yardstick of the click-timing benchmark: full left clicks (press, Sleep(15), release) where the
// pointer is, driven by a plain SetTimer at the given period, as a program that trusts the system's own
// timer would click.
//   bench_reference_clicker --period MS --presses N --log PATH [--delay MS]
// Appends "READY t=<us>" to PATH once it runs, "START t=<us>" when it sets the timer, --delay MS after
// that, and "DONE t=<us>" after the N-th click, on the clock of the click target's log, then idles until
// it is ended, so that its counters can still be read. The delay lets whoever watches for READY stop
// watching before the clicks begin.
#include "ButtonLog.h"

#include <windows.h>

#include <shellapi.h>

#include <cwchar>
#include <memory>
#include <string>

namespace {

constexpr UINT_PTR kClickTimer = 1;
constexpr DWORD kPressMs = 15;

struct Options {
    UINT periodMs = 0;
    int presses = 0;
    DWORD delayMs = 0;
    std::wstring logPath;
};

struct ClickerState {
    explicit ClickerState(const Options& opts) : options(opts), log(opts.logPath) {}

    Options options;
    ButtonLog log;
    int clicked = 0;
};

bool ParsePositive(const wchar_t* text, long& value) {
    wchar_t* end = nullptr;
    value = std::wcstol(text, &end, 10);
    return end != text && *end == L'\0' && value > 0;
}

bool ParseOptions(int argc, wchar_t** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::wstring name = argv[i];
        long number = 0;
        if (name == L"--log")
            options.logPath = argv[i + 1];
        else if (name == L"--period" && ParsePositive(argv[i + 1], number))
            options.periodMs = static_cast<UINT>(number);
        else if (name == L"--presses" && ParsePositive(argv[i + 1], number))
            options.presses = static_cast<int>(number);
        else if (name == L"--delay" && ParsePositive(argv[i + 1], number))
            options.delayMs = static_cast<DWORD>(number);
        else
            return false;
    }
    return argc % 2 == 1 && options.periodMs > 0 && options.presses > 0 && !options.logPath.empty();
}

void FullClick() {
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    Sleep(kPressMs);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

LRESULT CALLBACK ClickerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* state = reinterpret_cast<ClickerState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (state != nullptr && message == WM_TIMER && wParam == kClickTimer) {
        FullClick();
        if (++state->clicked == state->options.presses) {
            KillTimer(window, kClickTimer);
            state->log.Event("DONE");
        }
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    int argc = 0;
    const std::unique_ptr<wchar_t*, decltype(&LocalFree)> argv(CommandLineToArgvW(GetCommandLineW(), &argc),
                                                               &LocalFree);
    Options options;
    if (!argv || !ParseOptions(argc, argv.get(), options))
        return 2;
    ClickerState state(options);
    if (!state.log.IsOpen())
        return 2;

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = ClickerWndProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"TapwickBenchReferenceClicker";
    RegisterClassExW(&windowClass);
    // Message-only: the clicks must land on the window under the pointer, never on this one.
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  instance, &state);
    if (window == nullptr)
        return 3;
    state.log.Event("READY");
    Sleep(options.delayMs);
    if (SetTimer(window, kClickTimer, options.periodMs, nullptr) == 0)
        return 3;
    state.log.Event("START");

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    DestroyWindow(window);
    return 0;
}
