#include "platform/win32/Dpi.h"

#include "platform/win32/Handles.h"

namespace {

template <class Fn> Fn Lookup(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

constexpr int EffectiveDpi = 0; // MDT_EFFECTIVE_DPI

class DpiFunctions {
public:
    static const DpiFunctions& Get() {
        static const DpiFunctions functions;
        return functions;
    }
    DpiFunctions(const DpiFunctions&) = delete;
    DpiFunctions& operator=(const DpiFunctions&) = delete;
    ~DpiFunctions() {
        if (shcore_)
            FreeLibrary(shcore_);
    }

    // Windows 10 (1607)
    UINT(WINAPI* forWindow)(HWND) = nullptr;
    DPI_AWARENESS_CONTEXT(WINAPI* windowContext)(HWND) = nullptr;
    DPI_AWARENESS(WINAPI* awarenessOf)(DPI_AWARENESS_CONTEXT) = nullptr;
    int(WINAPI* metricForDpi)(int, UINT) = nullptr;
    BOOL(WINAPI* adjustForDpi)(LPRECT, DWORD, BOOL, DWORD, UINT) = nullptr;
    // Windows 8.1
    HRESULT(WINAPI* forMonitor)(HMONITOR, int, UINT*, UINT*) = nullptr;

private:
    DpiFunctions() : shcore_(LoadLibraryW(L"shcore.dll")) {
        const HMODULE user = GetModuleHandleW(L"user32.dll");
        forWindow = Lookup<decltype(forWindow)>(user, "GetDpiForWindow");
        windowContext = Lookup<decltype(windowContext)>(user, "GetWindowDpiAwarenessContext");
        awarenessOf = Lookup<decltype(awarenessOf)>(user, "GetAwarenessFromDpiAwarenessContext");
        metricForDpi = Lookup<decltype(metricForDpi)>(user, "GetSystemMetricsForDpi");
        adjustForDpi = Lookup<decltype(adjustForDpi)>(user, "AdjustWindowRectExForDpi");
        forMonitor = Lookup<decltype(forMonitor)>(shcore_, "GetDpiForMonitor");
    }

    HMODULE shcore_;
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

// By the window's awareness: an unaware window works at 96 DPI, a system-aware one at the system's DPI,
// a per-monitor aware one at its monitor's.
TWindowDpi DpiOfAnyWindow(HWND window) {
    const auto& dpi = DpiFunctions::Get();
    if (!dpi.windowContext || !dpi.awarenessOf)
        return {};
    const int physical = static_cast<int>(MonitorDpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)));
    const DPI_AWARENESS_CONTEXT context = dpi.windowContext(window);
    if (!physical || !context)
        return {};
    switch (dpi.awarenessOf(context)) {
    case DPI_AWARENESS_UNAWARE:
        return {USER_DEFAULT_SCREEN_DPI, physical};
    case DPI_AWARENESS_SYSTEM_AWARE:
        return {static_cast<int>(SystemDpi()), physical};
    case DPI_AWARENESS_PER_MONITOR_AWARE:
        return {physical, physical};
    default:
        return {};
    }
}
