#include "platform/win32/FormWindow.h"

#include "platform/Dialogs.h"
#include "platform/FormGeometry.h"
#include "platform/WindowPlacement.h"
#include "platform/win32/DialogKeys.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/IconResources.h"
#include "platform/win32/MakeBinding.h"
#include "platform/win32/Text.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

constexpr wchar_t ClassName[] = L"TapwickForm";
// What is kept between a control that grew to its words and the next one on its row, at 96 DPI.
constexpr int LeastGap = 4;

COLORREF ColorRef(TColor color) {
    if (color & Colors::clSystem)
        return GetSysColor(static_cast<int>(color & 0xFF));
    return color & 0xFFFFFF;
}

bool HighContrastOn() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

// The common controls learn of a change of the system's colours from their parent.
BOOL CALLBACK TellColorChange(HWND child, LPARAM) {
    SendMessageW(child, WM_SYSCOLORCHANGE, 0, 0);
    return TRUE;
}

TRect Portable(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// What a window opens over, and the work area it must keep to: its owner and the owner's monitor when
// the owner is on the screen, else the primary monitor's work area (the main window's owner is its
// hidden taskbar button).
struct Opening {
    TRect over;
    TRect work;
};

Opening OpeningOver(HWND owner) {
    if (owner && IsWindowVisible(owner) && !IsIconic(owner)) {
        RECT over{};
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (GetWindowRect(owner, &over) &&
            GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor))
            return {Portable(over), Portable(monitor.rcWork)};
    }
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return {Portable(work), Portable(work)};
}

} // namespace

FormWindow::FormWindow(TForm& form, IDialogs& dialogs) : form_(form), dialogs_(dialogs) {}

FormWindow::~FormWindow() {
    Destroy();
    if (attached_)
        form_.AttachWindow(nullptr);
}

void FormWindow::RegisterWindowClass() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const wchar_t* icon = IconResourceName(IconResource::Idle);
    WNDCLASSEXW windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    const UINT dpi = DpiAtPoint({0, 0});
    windowClass.hIcon =
        static_cast<HICON>(LoadImageW(instance, icon, IMAGE_ICON, SystemMetricForDpi(SM_CXICON, dpi),
                                      SystemMetricForDpi(SM_CYICON, dpi), LR_SHARED));
    windowClass.hIconSm =
        static_cast<HICON>(LoadImageW(instance, icon, IMAGE_ICON, SystemMetricForDpi(SM_CXSMICON, dpi),
                                      SystemMetricForDpi(SM_CYSMICON, dpi), LR_SHARED));
    windowClass.lpszClassName = ClassName;
    RegisterClassOnce(windowClass, "the forms");
}

void FormWindow::Create(HWND owner) {
    layout_ = form_.Layout();
    order_ = TabSequence(layout_);
    colors_ = ColorsOf(layout_, HighContrastOn());
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    RegisterWindowClass();

    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (layout_.Sizable)
        style |= WS_THICKFRAME;
    if (layout_.MinimizeBox)
        style |= WS_MINIMIZEBOX;
    if (layout_.MaximizeBox)
        style |= WS_MAXIMIZEBOX;
    const Opening opening = OpeningOver(owner);
    dpi_ = static_cast<int>(DpiAtPoint(
        {(opening.work.Left + opening.work.Right) / 2, (opening.work.Top + opening.work.Bottom) / 2}));
    const auto placed = [&] {
        const SIZE size = OuterSize(style);
        const TRect at = PlaceWindow(size.cx, size.cy, opening.over, opening.work);
        return RECT{at.Left, at.Top, at.Right, at.Bottom};
    };
    if (!CreateFor(0, ClassName, Widen(layout_.Caption).c_str(), style, placed(), owner))
        throw Exception("Cannot create the window '" + layout_.Caption + "'");
    if (taskbarCreated_)
        AcceptFromLowerIntegrity(taskbarCreated_);
    // The system may have put the window where the DPI is another.
    if (const int actual = static_cast<int>(DpiOfWindow(Hwnd())); actual != dpi_) {
        dpi_ = actual;
        const RECT again = placed();
        SetWindowPos(Hwnd(), nullptr, again.left, again.top, again.right - again.left,
                     again.bottom - again.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    try {
        BuildControls();
    } catch (...) {
        Destroy(); // the form never saw this window: its FormDestroy does not run
        throw;
    }
    form_.AttachWindow(this);
    attached_ = true;
}

// The layout's outer size, or its client area with the frame around it, at the window's DPI.
SIZE FormWindow::OuterSize(DWORD style) const {
    if (layout_.OuterWidth != 0)
        return {ScaleToDpi(layout_.OuterWidth, dpi_), ScaleToDpi(layout_.OuterHeight, dpi_)};
    const RECT outer =
        OuterForClient({0, 0, ScaleToDpi(layout_.ClientWidth, dpi_), ScaleToDpi(layout_.ClientHeight, dpi_)},
                       style, static_cast<UINT>(dpi_));
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void FormWindow::BuildControls() {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    const std::vector<TRect> rects = PlaceControls(layout_, client.right, client.bottom, dpi_);
    bindings_.resize(layout_.Controls.size());
    for (std::size_t i : order_) {
        auto binding = MakeBinding(layout_.Controls[i], dialogs_);
        binding->Create(Hwnd(), rects[i], StyleOf(i));
        bindings_[i] = std::move(binding);
    }
    // The keyboard follows the order of the windows, and a new child window goes beneath its siblings, so
    // made in keyboard order they are stacked in it. Frames go beneath all of them, an outer frame beneath
    // the frames inside it, so that none paints over what it frames.
    constexpr UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    for (auto i = order_.rbegin(); i != order_.rend(); ++i)
        if (HWND frame = bindings_[*i]->Frame())
            SetWindowPos(frame, HWND_BOTTOM, 0, 0, 0, 0, keep);
    // Now that each control knows its font, room for words longer than their place.
    ArrangeControls();
    AddHints();
    NameFields();
}

void FormWindow::NameFields() {
    const std::vector<std::string> names = AccessibleNames(layout_);
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i] && !names[i].empty() && !bindings_[i]->Windows().empty())
            names_.Set(bindings_[i]->Windows().front(), names[i]);
}

void FormWindow::AddHints() {
    std::vector<const ControlBinding*> inOrder;
    for (std::size_t i : order_)
        inOrder.push_back(bindings_[i].get());
    hints_.Add(Hwnd(), inOrder);
}

ControlStyle FormWindow::StyleOf(std::size_t index) {
    const ControlDesc& desc = layout_.Controls[index];
    ControlStyle style;
    style.font = fonts_.Get(desc.Font, dpi_);
    style.text = ColorRef(colors_.controls[index].text);
    style.background = ColorRef(colors_.controls[index].background);
    style.backgroundBrush = Brush(style.background);
    style.dpi = dpi_;
    return style;
}

// Moved to a monitor of another DPI: fonts and pictures for the new DPI, then the rectangle the system
// suggests, which keeps the window under the pointer that drags it.
void FormWindow::ChangeDpi(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    const FormFonts oldFonts = fonts_.Release(); // in use by the controls until each has its new font
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i])
            bindings_[i]->Restyle(StyleOf(i));
    SetWindowPos(Hwnd(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ArrangeControls();
}

// The theme changed: every control takes the colours of the new one, the common controls included.
void FormWindow::Recolor() {
    colors_ = ColorsOf(layout_, HighContrastOn());
    const auto oldBrushes = std::exchange(brushes_, {}); // in use by the controls until each has its new one
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i])
            bindings_[i]->Restyle(StyleOf(i));
    EnumChildWindows(Hwnd(), TellColorChange, 0);
    RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void FormWindow::ArrangeControls() {
    if (bindings_.empty())
        return;
    RECT client{};
    GetClientRect(Hwnd(), &client);
    std::vector<TRect> rects = PlaceControls(layout_, client.right, client.bottom, dpi_);
    std::vector<int> wanted(bindings_.size(), 0);
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i])
            wanted[i] = bindings_[i]->FitWidth();
    MakeRoom(layout_, rects, wanted, ScaleToDpi(LeastGap, dpi_));
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i])
            bindings_[i]->Arrange(rects[i]);
    hints_.Follow(Hwnd());
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

HBRUSH FormWindow::Brush(COLORREF color) {
    auto found = brushes_.find(color);
    if (found != brushes_.end())
        return found->second.Get();
    return brushes_.emplace(color, OwnedBrush(CreateSolidBrush(color))).first->second.Get();
}

void FormWindow::PaintBackground(HDC dc) {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    FillRect(dc, &client, Brush(ColorRef(colors_.background)));
    for (std::size_t i : order_)
        if (i < bindings_.size() && bindings_[i])
            bindings_[i]->PaintBackground(dc);
}

ControlBinding* FormWindow::BindingOf(HWND child) const {
    if (!child)
        return nullptr;
    for (const auto& binding : bindings_)
        if (binding && binding->Owns(child))
            return binding.get();
    return nullptr;
}

void FormWindow::RestoreFocus() {
    HWND target = lastFocus_;
    if (!target || !IsWindow(target) || !IsChild(Hwnd(), target) || !IsWindowEnabled(target))
        target = GetNextDlgTabItem(Hwnd(), nullptr, FALSE);
    if (target && (GetWindowLongPtrW(target, GWL_STYLE) & WS_TABSTOP))
        ::SetFocus(target);
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
        HWND child = reinterpret_cast<HWND>(lParam);
        if (ControlBinding* binding = BindingOf(child)) {
            Guarded(dialogs_, [&] { binding->Command(child, HIWORD(wParam)); });
            return 0;
        }
        // Enter and Esc, sent by the keyboard handling of the message loop.
        bool pressed = false;
        if (!child)
            Guarded(dialogs_,
                    [&] { pressed = PressForDialogKey(LOWORD(wParam), BindingOf(GetFocus()), bindings_); });
        if (pressed)
            return 0;
        break;
    }
    case WM_NOTIFY: {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        LRESULT result = 0;
        bool handled = false;
        if (ControlBinding* binding = BindingOf(header.hwndFrom))
            Guarded(dialogs_, [&] { handled = binding->Notify(header, result); });
        if (handled)
            return result;
        break;
    }
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (ControlBinding* binding = BindingOf(item.hwndItem); binding && binding->DrawItem(item))
            return TRUE;
        break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
        if (ControlBinding* binding = BindingOf(reinterpret_cast<HWND>(lParam)))
            if (HBRUSH brush = binding->CtlColor(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_ERASEBKGND:
        PaintBackground(reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            ArrangeControls();
        break;
    case WM_SYSCOLORCHANGE:
        Recolor();
        break;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETHIGHCONTRAST)
            Recolor();
        break;
    case WM_DPICHANGED:
        ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focused = GetFocus();
            if (focused && IsChild(Hwnd(), focused))
                lastFocus_ = focused;
        } else if (!HIWORD(wParam)) {
            RestoreFocus();
            return 0;
        }
        break;
    case WM_SETFOCUS:
        RestoreFocus();
        return 0;
    case WM_COPYDATA: {
        const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        const std::string bytes(static_cast<const char*>(data.lpData), data.lpData ? data.cbData : 0);
        LRESULT result = 0;
        Guarded(dialogs_, [&] { result = form_.CopyData(data.dwData, bytes); });
        return result;
    }
    case WM_CLOSE:
        if (OnClose)
            OnClose();
        return 0;
    case WM_DESTROY:
        names_.Clear();
        if (attached_)
            Guarded(dialogs_, [&] { form_.FormDestroy(); });
        return 0;
    case WM_NCDESTROY:
        bindings_.clear();
        hints_.Forget();
        return DefaultHandling(message, wParam, lParam);
    }
    const std::uint32_t portable =
        taskbarCreated_ && message == taskbarCreated_ ? Msg::TaskbarCreated : message;
    bool handled = false;
    Guarded(dialogs_, [&] { handled = form_.WndProc(portable, wParam, lParam); });
    if (handled)
        return 0;
    // Minimized, the program is its taskbar button alone.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MINIMIZE && taskbar_) {
        taskbar_->Minimize();
        return 0;
    }
    return DefaultHandling(message, wParam, lParam);
}

void FormWindow::Show() {
    if (!Hwnd())
        return;
    if (taskbar_)
        taskbar_->Show();
    ShowWindow(Hwnd(), SW_SHOWNORMAL);
    UpdateWindow(Hwnd());
}

void FormWindow::Destroy() {
    if (Hwnd())
        DestroyWindow(Hwnd());
}

void FormWindow::ShowApplicationIcon(HICON big, HICON small) {
    if (taskbar_)
        taskbar_->SetIcons(big, small);
    if (!Hwnd())
        return;
    SendMessageW(Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    if (!ownIcon_)
        SendMessageW(Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

bool FormWindow::IsFormWindow(HWND window) {
    wchar_t name[std::size(ClassName) + 1] = {};
    return window && GetClassNameW(window, name, static_cast<int>(std::size(name))) &&
           std::wstring_view(name) == ClassName;
}

WindowHandle FormWindow::Handle() {
    return ToWindowHandle(Hwnd());
}

// Minimized counts as shown: the window is only waiting on its taskbar button.
bool FormWindow::Visible() {
    return Hwnd() && (IsWindowVisible(Hwnd()) || (taskbar_ && taskbar_->Minimized()));
}

// Shown again from the notification area (or from the taskbar after a minimize) on top of the others,
// without taking the focus: SetFocus does that.
void FormWindow::SetVisible(bool visible) {
    if (!Hwnd())
        return;
    if (!visible) {
        ShowWindow(Hwnd(), SW_HIDE);
        if (taskbar_)
            taskbar_->Hide();
        return;
    }
    if (taskbar_)
        taskbar_->Show();
    if (IsIconic(Hwnd()))
        ShowWindow(Hwnd(), SW_RESTORE);
    else if (!IsWindowVisible(Hwnd()))
        SetWindowPos(Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void FormWindow::SetFocus() {
    if (!Hwnd())
        return;
    SetForegroundWindow(Hwnd());
    HWND focused = GetFocus();
    if (!focused || !IsChild(Hwnd(), focused))
        ::SetFocus(Hwnd());
}

void FormWindow::SetIcon(IconHandle icon) {
    if (!Hwnd())
        return;
    ownIcon_ = true;
    SendMessageW(Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(ToHicon(icon)));
}

// The same controls keep their places in the layout; only their words, and so their room, change.
void FormWindow::Retext() {
    if (!Hwnd())
        return;
    const FormLayout fresh = form_.Layout();
    if (fresh.Controls.size() != layout_.Controls.size())
        throw Exception("The window '" + layout_.Caption + "' cannot take the words of another layout");
    layout_.Caption = fresh.Caption;
    SetWindowTextW(Hwnd(), Widen(layout_.Caption).c_str());
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        layout_.Controls[i].Caption = fresh.Controls[i].Caption;
        layout_.Controls[i].Hint = fresh.Controls[i].Hint;
        layout_.Controls[i].AccessibleName = fresh.Controls[i].AccessibleName;
        if (bindings_[i])
            bindings_[i]->SetTexts(layout_.Controls[i]);
    }
    ArrangeControls();
    hints_.Remove();
    AddHints();
    NameFields();
}

void FormWindow::Close() {
    if (Hwnd())
        SendMessageW(Hwnd(), WM_CLOSE, 0, 0);
}
