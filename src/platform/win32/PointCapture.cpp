#include "platform/win32/PointCapture.h"

#include "platform/Errors.h"
#include "platform/win32/CaptureTip.h"
#include "platform/win32/MessageWindow.h"
#include "platform/win32/SystemLibrary.h"
#include "platform/win32/Text.h"

#include <windows.h>

#include <windowsx.h>

#include <string>

namespace {

constexpr wchar_t ClassName[] = L"TapwickCaptureLayer";
constexpr BYTE LayerAlpha = 64;        // of 255: the screen shows through, a little darker
constexpr DWORD CloakedAttribute = 14; // DWMWA_CLOAKED

// Whether the system keeps a window out of sight though it is visible (a suspended store app, say).
bool Cloaked(HWND window) {
    using GetAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);
    static const SystemLibrary dwm(L"dwmapi.dll");
    static const auto getAttribute = dwm.Function<GetAttributeFn>("DwmGetWindowAttribute");
    DWORD cloaked = 0;
    return getAttribute && SUCCEEDED(getAttribute(window, CloakedAttribute, &cloaked, sizeof(cloaked))) &&
           cloaked != 0;
}

struct WindowSearch {
    POINT point;
    HWND layer; // left out, with the windows it owns
    HWND found = nullptr;
};

// Top-level windows come in their order on screen, the topmost first.
BOOL CALLBACK FindWindowAt(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<WindowSearch*>(param);
    const bool ownCapture = window == search.layer || GetWindow(window, GW_OWNER) == search.layer;
    const bool clickThrough = (GetWindowLongW(window, GWL_EXSTYLE) & (WS_EX_LAYERED | WS_EX_TRANSPARENT)) ==
                              (WS_EX_LAYERED | WS_EX_TRANSPARENT);
    RECT rect{};
    if (ownCapture || clickThrough || !IsWindowVisible(window) || !GetWindowRect(window, &rect) ||
        !PtInRect(&rect, search.point) || Cloaked(window))
        return TRUE;
    search.found = window;
    return FALSE;
}

// The top-level window under a screen point, the layer and its tip left out.
HWND TopLevelWindowAt(POINT point, HWND layer) {
    WindowSearch search{point, layer};
    EnumWindows(FindWindowAt, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

class CaptureLayer final : public MessageWindow {
public:
    CaptureLayer(bool inWindow, const CaptureWords& words)
        : inWindow_(inWindow), coordinates_(Widen(words.coordinates)),
          instruction_(Widen(words.instruction)) {}

    void Create() {
        WNDCLASSEXW windowClass{};
        windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_CROSS));
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        windowClass.lpszClassName = ClassName;
        RegisterClassOnce(windowClass, "the capture layer");
        const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
        const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
        const RECT screen{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                          top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
        if (!CreateFor(WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW, ClassName, instruction_.c_str(),
                       WS_POPUP, screen, nullptr))
            throw Exception("Cannot create the capture layer");
        SetLayeredWindowAttributes(Hwnd(), 0, LayerAlpha, LWA_ALPHA);
        tip_.Create(Hwnd());
        ShowWindow(Hwnd(), SW_SHOW);
        SetForegroundWindow(Hwnd());
        SetFocus(Hwnd());
        SetCapture(Hwnd());
        POINT pointer{};
        GetCursorPos(&pointer);
        Follow(pointer);
    }

    bool Done() const { return done_ || !Hwnd(); }
    std::optional<TPoint> Picked() const { return picked_; }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_MOUSEMOVE:
            Follow(ScreenPoint(lParam));
            return 0;
        case WM_LBUTTONDOWN:
            pressed_ = PickedAt(ScreenPoint(lParam));
            return 0;
        case WM_RBUTTONDOWN:
            rightPressed_ = true;
            return 0;
        // The layer waits for the release too, so that no lone release reaches the window beneath; a release
        // whose press it did not see (the one that ended the click on "Capturar", say) counts for nothing.
        case WM_LBUTTONUP:
            if (pressed_) {
                picked_ = TPoint{pressed_->x, pressed_->y};
                Finish();
            }
            return 0;
        case WM_RBUTTONUP:
            if (rightPressed_)
                Finish();
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_ESCAPE)
                Finish();
            return 0;
        case WM_CANCELMODE:
            Finish();
            break;
        case WM_DPICHANGED: // the layer keeps covering the whole screen
            return 0;
        }
        return DefaultHandling(message, wParam, lParam);
    }

    POINT ScreenPoint(LPARAM lParam) const {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(Hwnd(), &point);
        return point;
    }

    // The point as it would be picked: in screen pixels, or in the client area of the window under it.
    POINT PickedAt(POINT screen) const {
        POINT picked = screen;
        if (inWindow_)
            if (HWND window = TopLevelWindowAt(screen, Hwnd()))
                ScreenToClient(window, &picked);
        return picked;
    }

    void Follow(POINT pointer) {
        const POINT at = PickedAt(pointer);
        tip_.ShowAt(pointer, coordinates_ + L": X " + std::to_wstring(at.x) + L", Y " +
                                 std::to_wstring(at.y) + L"\n" + instruction_);
    }

    void Finish() {
        if (done_)
            return;
        done_ = true;
        if (GetCapture() == Hwnd())
            ReleaseCapture();
        ShowWindow(Hwnd(), SW_HIDE);
    }

    const bool inWindow_;
    const std::wstring coordinates_;
    const std::wstring instruction_;
    CaptureTip tip_;
    std::optional<POINT> pressed_; // what the left button picked when it went down
    bool rightPressed_ = false;
    std::optional<TPoint> picked_;
    bool done_ = false;
};

} // namespace

std::optional<TPoint> PickScreenPoint(MessageLoop& loop, bool inWindow, const CaptureWords& words) {
    CaptureLayer layer(inWindow, words);
    layer.Create();
    if (!loop.RunUntil([&] { return layer.Done(); }))
        return std::nullopt;
    return layer.Picked();
}
