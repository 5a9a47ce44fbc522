#include "platform/win32/PointCapture.h"

#include "platform/CaptureInput.h"
#include "platform/Errors.h"
#include "platform/win32/CaptureTip.h"
#include "platform/win32/MessageWindow.h"
#include "platform/win32/SystemLibrary.h"
#include "platform/win32/Text.h"

#include <windows.h>

#include <windowsx.h>

#include <string>
#include <utility>

namespace {

constexpr wchar_t ClassName[] = L"TapwickCaptureLayer";
constexpr BYTE LayerAlpha = 64;        // of 255: the screen shows through, a little darker
constexpr DWORD CloakedAttribute = 14; // DWMWA_CLOAKED
constexpr UINT_PTR ReleaseLookTimer = 1;
// How often an ended capture that still waits for a release looks whether it went elsewhere.
constexpr UINT ReleaseLookMs = 50;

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

RECT VirtualScreen() {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
            top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// The key of a logical button, as the state of keys reads the physical ones.
int ButtonKey(CaptureInput::Input button) {
    const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
    return (button == CaptureInput::Input::Left) != swapped ? VK_LBUTTON : VK_RBUTTON;
}

} // namespace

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
        if (!CreateFor(WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW, ClassName, instruction_.c_str(),
                       WS_POPUP, VirtualScreen(), nullptr))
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
    std::optional<TPoint> Picked() const { return input_.Picked(); }

private:
    using Input = CaptureInput::Input;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_MOUSEMOVE:
            Follow(ScreenPoint(lParam));
            return 0;
        case WM_LBUTTONDOWN:
            return Went(Input::Left, true, ScreenPoint(lParam));
        case WM_LBUTTONUP:
            return Went(Input::Left, false, ScreenPoint(lParam));
        case WM_RBUTTONDOWN:
            return Went(Input::Right, true, ScreenPoint(lParam));
        case WM_RBUTTONUP:
            return Went(Input::Right, false, ScreenPoint(lParam));
        case WM_KEYDOWN:
        case WM_KEYUP:
            return Key(wParam, message == WM_KEYDOWN);
        case WM_TIMER:
            if (wParam == ReleaseLookTimer)
                ForgetReleasesGoneElsewhere();
            return 0;
        case WM_CANCELMODE:
            input_.Cancel();
            EndWhenReleased();
            break;
        case WM_DISPLAYCHANGE: { // a monitor added, removed or moved: the layer covers the screen as it is
                                 // now
            const RECT screen = VirtualScreen();
            SetWindowPos(Hwnd(), HWND_TOPMOST, screen.left, screen.top, screen.right - screen.left,
                         screen.bottom - screen.top, SWP_NOACTIVATE);
            return 0;
        }
        case WM_DPICHANGED: // the layer keeps covering the whole screen
            return 0;
        }
        return DefaultHandling(message, wParam, lParam);
    }

    LRESULT Went(Input input, bool down, POINT screen) {
        if (down)
            input_.Down(input, Picked(screen));
        else
            input_.Up(input);
        EndWhenReleased();
        return 0;
    }

    // Arrow keys move the pointer a pixel (ten with Shift), Enter picks the point under it, Esc cancels.
    LRESULT Key(WPARAM key, bool down) {
        POINT pointer{};
        GetCursorPos(&pointer);
        const int step = GetKeyState(VK_SHIFT) < 0 ? 10 : 1;
        switch (key) {
        case VK_RETURN:
            return Went(Input::Enter, down, pointer);
        case VK_ESCAPE:
            return Went(Input::Escape, down, pointer);
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            if (down && !input_.Decided()) {
                pointer.x += key == VK_LEFT ? -step : key == VK_RIGHT ? step : 0;
                pointer.y += key == VK_UP ? -step : key == VK_DOWN ? step : 0;
                SetCursorPos(pointer.x, pointer.y);
                Follow(pointer);
            }
            return 0;
        }
        return 0;
    }

    POINT ScreenPoint(LPARAM lParam) const {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(Hwnd(), &point);
        return point;
    }

    // The point as it would be picked: in screen pixels, or in the client area of the window under it.
    TPoint Picked(POINT screen) const {
        POINT picked = screen;
        if (inWindow_)
            if (HWND window = TopLevelWindowAt(screen, Hwnd()))
                ScreenToClient(window, &picked);
        return {picked.x, picked.y};
    }

    void Follow(POINT pointer) {
        const TPoint at = Picked(pointer);
        tip_.ShowAt(pointer, coordinates_ + L": X " + std::to_wstring(at.X) + L", Y " +
                                 std::to_wstring(at.Y) + L"\n" + instruction_);
    }

    // Decided, the layer stays until every button and key it saw go down is up, so that no lone release
    // reaches the window beneath; a release that went to another window (the capture taken, the focus
    // gone) is found from the state of the keys.
    void EndWhenReleased() {
        if (done_ || !input_.Decided())
            return;
        if (!input_.Ended()) {
            SetTimer(Hwnd(), ReleaseLookTimer, ReleaseLookMs, nullptr);
            return;
        }
        done_ = true;
        KillTimer(Hwnd(), ReleaseLookTimer);
        if (GetCapture() == Hwnd())
            ReleaseCapture();
        ShowWindow(Hwnd(), SW_HIDE);
    }

    void ForgetReleasesGoneElsewhere() {
        const std::pair<Input, int> keys[] = {{Input::Left, ButtonKey(Input::Left)},
                                              {Input::Right, ButtonKey(Input::Right)},
                                              {Input::Enter, VK_RETURN},
                                              {Input::Escape, VK_ESCAPE}};
        for (const auto& [input, key] : keys)
            if (input_.Held(input) && GetAsyncKeyState(key) >= 0)
                input_.Up(input);
        EndWhenReleased();
    }

    const bool inWindow_;
    const std::wstring coordinates_;
    const std::wstring instruction_;
    CaptureTip tip_;
    CaptureInput input_;
    bool done_ = false;
};

bool IsPointCaptureWindow(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId())
        return false;
    if (const HWND owner = GetWindow(window, GW_OWNER))
        window = owner; // the tip
    wchar_t name[64] = {};
    return GetClassNameW(window, name, 64) > 0 && std::wstring(name) == ClassName;
}

PointCapture::PointCapture(bool inWindow, const CaptureWords& words)
    : layer_(std::make_unique<CaptureLayer>(inWindow, words)) {}

PointCapture::~PointCapture() = default;

void PointCapture::Show() {
    layer_->Create();
}

std::optional<TPoint> PointCapture::Run(MessageLoop& loop) {
    const bool ended = loop.RunUntil([&] { return layer_->Done(); });
    const std::optional<TPoint> picked = ended ? layer_->Picked() : std::nullopt;
    // Gone before the caller shows its windows again: a layer that outlives their return makes the
    // system re-activate them once more when it goes.
    layer_.reset();
    return picked;
}
