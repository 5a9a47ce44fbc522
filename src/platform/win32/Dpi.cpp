#include "platform/win32/Dpi.h"

#include "platform/win32/Handles.h"
#include "platform/win32/SystemLibrary.h"

namespace {

constexpr int EffectiveDpi = 0; // MDT_EFFECTIVE_DPI

class DpiFunctions {
public:
    static const DpiFunctions& Get() {
        static const DpiFunctions functions;
        return functions;
    }
    DpiFunctions(const DpiFunctions&) = delete;
    DpiFunctions& operator=(const DpiFunctions&) = delete;

    // Windows 10 (1607)
    UINT(WINAPI* forWindow)(HWND) = nullptr;
    DPI_AWARENESS_CONTEXT(WINAPI* windowContext)(HWND) = nullptr;
    DPI_AWARENESS(WINAPI* awarenessOf)(DPI_AWARENESS_CONTEXT) = nullptr;
    int(WINAPI* metricForDpi)(int, UINT) = nullptr;
    BOOL(WINAPI* adjustForDpi)(LPRECT, DWORD, BOOL, DWORD, UINT) = nullptr;
    // Windows 10 (1803): from then on each process keeps the system DPI it started with.
    UINT(WINAPI* systemDpiOfProcess)(HANDLE) = nullptr;
    // Windows 8.1
    HRESULT(WINAPI* forMonitor)(HMONITOR, int, UINT*, UINT*) = nullptr;

private:
    DpiFunctions() : shcore_(L"shcore.dll") {
        const HMODULE user = SystemLibrary::Loaded(L"user32.dll");
        forWindow = BoundFunction<decltype(forWindow)>(user, "GetDpiForWindow");
        windowContext = BoundFunction<decltype(windowContext)>(user, "GetWindowDpiAwarenessContext");
        awarenessOf = BoundFunction<decltype(awarenessOf)>(user, "GetAwarenessFromDpiAwarenessContext");
        metricForDpi = BoundFunction<decltype(metricForDpi)>(user, "GetSystemMetricsForDpi");
        adjustForDpi = BoundFunction<decltype(adjustForDpi)>(user, "AdjustWindowRectExForDpi");
        systemDpiOfProcess = BoundFunction<decltype(systemDpiOfProcess)>(user, "GetSystemDpiForProcess");
        forMonitor = shcore_.Function<decltype(forMonitor)>("GetDpiForMonitor");
    }

    SystemLibrary shcore_;
};

UINT SystemDpi() {
    WindowDC screen(nullptr);
    return static_cast<UINT>(GetDeviceCaps(screen.Get(), LOGPIXELSY));
}

UINT MonitorDpi(HMONITOR monitor) {
    UINT x = 0, y = 0;
    const auto& dpi = DpiFunctions::Get();
    if (dpi.forMonitor && monitor && SUCCEEDED(dpi.forMonitor(monitor, EffectiveDpi, &x, &y)) && y)
        return y;
    return 0;
}

// The system DPI of the process that owns the window: the one it started with, which is this program's
// own only if the scale has not changed since between the two starts.
UINT SystemDpiOfOwner(HWND window) {
    const auto& dpi = DpiFunctions::Get();
    DWORD processId = 0;
    if (dpi.systemDpiOfProcess && GetWindowThreadProcessId(window, &processId) && processId != 0) {
        const UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
        if (process)
            if (const UINT value = dpi.systemDpiOfProcess(process.Get()))
                return value;
    }
    return SystemDpi();
}

} // namespace

UINT DpiOfWindow(HWND window) {
    const auto& dpi = DpiFunctions::Get();
    if (dpi.forWindow && window)
        if (const UINT value = dpi.forWindow(window))
            return value;
    if (const UINT value = MonitorDpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)))
        return value;
    return SystemDpi();
}

UINT DpiAtPoint(POINT point) {
    if (const UINT value = MonitorDpi(MonitorFromPoint(point, MONITOR_DEFAULTTOPRIMARY)))
        return value;
    return SystemDpi();
}

int SystemMetricForDpi(int index, UINT dpi) {
    const auto& functions = DpiFunctions::Get();
    return functions.metricForDpi ? functions.metricForDpi(index, dpi) : GetSystemMetrics(index);
}

RECT OuterForClient(RECT client, DWORD style, UINT dpi) {
    const auto& functions = DpiFunctions::Get();
    if (!functions.adjustForDpi || !functions.adjustForDpi(&client, style, FALSE, 0, dpi))
        AdjustWindowRectEx(&client, style, FALSE, 0);
    return client;
}

// By the window's awareness: an unaware window works at 96 DPI, a system-aware one at its process's
// system DPI, a per-monitor aware one at its monitor's. The system scales a window by the monitor its
// top-level window lies on, which a child reaching over a monitor's edge does not change.
TWindowDpi DpiOfAnyWindow(HWND window) {
    const auto& dpi = DpiFunctions::Get();
    if (!dpi.windowContext || !dpi.awarenessOf)
        return {};
    const HWND topLevel = GetAncestor(window, GA_ROOT);
    const int physical = static_cast<int>(
        MonitorDpi(MonitorFromWindow(topLevel ? topLevel : window, MONITOR_DEFAULTTONEAREST)));
    const DPI_AWARENESS_CONTEXT context = dpi.windowContext(window);
    if (!physical || !context)
        return {};
    switch (dpi.awarenessOf(context)) {
    case DPI_AWARENESS_UNAWARE:
        return {USER_DEFAULT_SCREEN_DPI, physical};
    case DPI_AWARENESS_SYSTEM_AWARE:
        return {static_cast<int>(SystemDpiOfOwner(window)), physical};
    case DPI_AWARENESS_PER_MONITOR_AWARE:
        return {physical, physical};
    default:
        return {};
    }
}
