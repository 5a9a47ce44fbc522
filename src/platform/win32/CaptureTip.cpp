#include "platform/win32/CaptureTip.h"

#include "platform/Errors.h"
#include "platform/FormGeometry.h"
#include "platform/win32/Dpi.h"

namespace {

constexpr wchar_t ClassName[] = L"TapwickCaptureTip";
constexpr int Padding = 6;     // around the text, at 96 DPI
constexpr int PointerGap = 20; // between the pointer and the box, at 96 DPI
const TFont TipFont{"MS Sans Serif", 10, false, Colors::clWindowText};

} // namespace

void CaptureTip::Create(HWND layer) {
    WNDCLASSEXW windowClass{};
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_CROSS));
    windowClass.lpszClassName = ClassName;
    RegisterClassOnce(windowClass, "the capture tip");
    // Layered and transparent: the mouse goes through the box to the layer.
    constexpr DWORD exStyle =
        WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TRANSPARENT;
    if (!CreateFor(exStyle, ClassName, L"", WS_POPUP | WS_BORDER, RECT{0, 0, 1, 1}, layer))
        throw Exception("Cannot create the capture tip");
    SetLayeredWindowAttributes(Hwnd(), 0, 255, LWA_ALPHA);
}

void CaptureTip::ShowAt(POINT pointer, const std::wstring& text) {
    const int dpi = static_cast<int>(DpiAtPoint(pointer));
    if (dpi != dpi_ || !font_) {
        dpi_ = dpi;
        font_ = fonts_.Get(TipFont, dpi);
    }
    text_ = text;
    RECT measured{};
    {
        WindowDC dc(Hwnd());
        SelectedObject font(dc.Get(), font_);
        DrawTextW(dc.Get(), text_.c_str(), static_cast<int>(text_.size()), &measured,
                  DT_CALCRECT | DT_NOPREFIX);
    }
    const int padding = ScaleToDpi(Padding, dpi_);
    const int gap = ScaleToDpi(PointerGap, dpi_);
    const int border = 2 * GetSystemMetrics(SM_CXBORDER);
    const int width = measured.right + 2 * padding + border;
    const int height = measured.bottom + 2 * padding + border;
    // Below and to the right of the pointer, or on the other side where the monitor ends.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromPoint(pointer, MONITOR_DEFAULTTONEAREST), &monitor);
    int left = pointer.x + gap;
    int top = pointer.y + gap;
    if (left + width > monitor.rcMonitor.right)
        left = pointer.x - gap - width;
    if (top + height > monitor.rcMonitor.bottom)
        top = pointer.y - gap - height;
    SetWindowPos(Hwnd(), HWND_TOPMOST, left, top, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(Hwnd(), nullptr, TRUE);
    UpdateWindow(Hwnd());
}

void CaptureTip::Paint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(Hwnd(), &paint);
    RECT client{};
    GetClientRect(Hwnd(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
    const int padding = ScaleToDpi(Padding, dpi_);
    InflateRect(&client, -padding, -padding);
    SelectedObject font(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &client, DT_NOPREFIX);
    EndPaint(Hwnd(), &paint);
}

LRESULT CaptureTip::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_DPICHANGED: // the box sizes itself for the monitor under the pointer
        return 0;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    }
    return DefaultHandling(message, wParam, lParam);
}
