#include "platform/win32/ControlBindings.h"

#include "platform/FormGeometry.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Text.h"

#include <algorithm>
#include <utility>

ControlBinding::ControlBinding(const ControlDesc& desc, IDialogs& dialogs) : desc_(desc), dialogs_(dialogs) {}

ControlBinding::~ControlBinding() {
    if (created_ && desc_.Model)
        desc_.Model->Bind(nullptr);
}

void ControlBinding::Create(HWND parent, const TRect& rect, const ControlStyle& style) {
    style_ = style;
    CreateWindows(parent);
    Arrange(rect);
    created_ = true;
    Refresh();
    if (desc_.Model)
        desc_.Model->Bind(this);
}

void ControlBinding::Arrange(const TRect& rect) {
    rect_ = rect;
    HWND window = frame_ ? frame_ : (windows_.empty() ? nullptr : windows_.front());
    if (window)
        MoveWindow(window, rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top, TRUE);
}

void ControlBinding::Restyle(const ControlStyle& style) {
    style_ = style;
    if (frame_)
        SendMessageW(frame_, WM_SETFONT, reinterpret_cast<WPARAM>(style_.font), TRUE);
    for (HWND window : windows_)
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(style_.font), TRUE);
    StyleChanged();
}

void ControlBinding::SetTexts(const ControlDesc& fresh) {
    desc_.Caption = fresh.Caption;
    desc_.Hint = fresh.Hint;
    if (created_)
        MirrorCaption();
}

SIZE ControlBinding::TextExtent(const std::string& text) const {
    const std::wstring wide = Widen(text);
    WindowDC dc(nullptr);
    SelectedObject font(dc.Get(), style_.font);
    SIZE extent{};
    GetTextExtentPoint32W(dc.Get(), wide.c_str(), static_cast<int>(wide.size()), &extent);
    return extent;
}

int ControlBinding::CheckMarkWidth() const {
    WindowDC dc(nullptr);
    SelectedObject font(dc.Get(), style_.font);
    INT digit = 0;
    GetCharWidth32W(dc.Get(), L'0', L'0', &digit);
    return ScaleToDpi(13, style_.dpi) + digit / 2;
}

bool ControlBinding::Owns(HWND window) const {
    return window == frame_ || std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

void ControlBinding::Command(HWND, UINT) {}

bool ControlBinding::Notify(const NMHDR&, LRESULT&) {
    return false;
}

bool ControlBinding::DrawItem(const DRAWITEMSTRUCT&) {
    return false;
}

HBRUSH ControlBinding::CtlColor(HDC dc) {
    SetTextColor(dc, style_.text);
    SetBkColor(dc, style_.background);
    return style_.backgroundBrush;
}

void ControlBinding::PaintBackground(HDC) {}

bool ControlBinding::Press() {
    return false;
}

void ControlBinding::Refresh() {
    if (!created_)
        return;
    struct Restore {
        bool& flag;
        bool outer;
        ~Restore() { flag = outer; }
    } restore{mirroring_, std::exchange(mirroring_, true)};
    if (desc_.Model) {
        const bool enabled = desc_.Model->Enabled();
        auto mirrorEnabled = [enabled](HWND window) {
            if (window && (IsWindowEnabled(window) != FALSE) != enabled)
                EnableWindow(window, enabled ? TRUE : FALSE);
        };
        mirrorEnabled(frame_);
        std::for_each(windows_.begin(), windows_.end(), mirrorEnabled);
    }
    MirrorValue();
}

void ControlBinding::Focus() {
    if (HWND window = FocusWindow())
        SetFocus(window);
}

HWND ControlBinding::FocusWindow() const {
    return windows_.empty() ? nullptr : windows_.front();
}

HWND ControlBinding::AddWindow(HWND parent, const wchar_t* className, const std::string& text, DWORD style,
                               DWORD exStyle, Placement placement) {
    if (placement != Placement::GroupMember)
        style |= WS_GROUP;
    HWND window = CreateWindowExW(exStyle, className, Widen(text).c_str(),
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, parent,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window)
        throw Exception("Cannot create the window of '" + desc_.Name + "'");
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(style_.font), FALSE);
    if (placement == Placement::Frame) {
        frame_ = window;
        SetWindowSubclass(window, FrameProc, 0, reinterpret_cast<DWORD_PTR>(this));
    } else
        windows_.push_back(window);
    return window;
}

// A group box paints only its border and caption; the form clips its children out of its own painting,
// so the frame fills its inside itself.
LRESULT CALLBACK ControlBinding::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR id, DWORD_PTR self) {
    if (message == WM_ERASEBKGND) {
        RECT inside{};
        GetClientRect(window, &inside);
        FillRect(reinterpret_cast<HDC>(wParam), &inside,
                 reinterpret_cast<ControlBinding*>(self)->style_.backgroundBrush);
        return 1;
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(window, FrameProc, id);
    return DefSubclassProc(window, message, wParam, lParam);
}

std::string WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}
