#include "platform/win32/ControlBindings.h"

#include "platform/FormGeometry.h"
#include "platform/win32/BitButton.h"
#include "platform/win32/Handles.h"
#include "platform/win32/InputBindings.h"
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

bool ControlBinding::Owns(HWND window) const {
    return window == frame_ || std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

void ControlBinding::Command(HWND, UINT) {}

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

namespace {

// No window: the form paints the panel's face and its raised one-pixel bevel.
class PanelBinding : public ControlBinding {
public:
    using ControlBinding::ControlBinding;

    void PaintBackground(HDC dc) override {
        RECT r{Rect().Left, Rect().Top, Rect().Right, Rect().Bottom};
        FillRect(dc, &r, Style().backgroundBrush);
        DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    }

protected:
    void CreateWindows(HWND) override {}
};

class GroupBoxBinding : public ControlBinding {
public:
    using ControlBinding::ControlBinding;

protected:
    void CreateWindows(HWND parent) override {
        AddWindow(parent, L"BUTTON", Desc().Caption, BS_GROUPBOX, 0, Placement::Frame);
    }
};

// The caption comes from the TLabel model when there is one, else from the layout. A label that is not
// aligned grows to its text, as a label sized to its caption does, so that a wider face or another DPI
// never cuts it off.
class LabelBinding : public ControlBinding {
public:
    using ControlBinding::ControlBinding;

    void Arrange(const TRect& rect) override {
        TRect fitted = rect;
        if (Desc().Align == TAlign::None) {
            const std::wstring caption = Widen(label_ ? label_->Caption() : Desc().Caption);
            WindowDC dc(nullptr);
            SelectedObject font(dc.Get(), Style().font);
            SIZE text{};
            GetTextExtentPoint32W(dc.Get(), caption.c_str(), static_cast<int>(caption.size()), &text);
            fitted.Right = std::max(fitted.Right, fitted.Left + static_cast<int>(text.cx));
            fitted.Bottom = std::max(fitted.Bottom, fitted.Top + static_cast<int>(text.cy));
        }
        ControlBinding::Arrange(fitted);
    }

    HBRUSH CtlColor(HDC dc) override {
        HBRUSH brush = ControlBinding::CtlColor(dc);
        if (Desc().Transparent)
            SetBkMode(dc, TRANSPARENT);
        return brush;
    }

protected:
    void CreateWindows(HWND parent) override {
        label_ = dynamic_cast<TLabel*>(Model());
        AddWindow(parent, L"STATIC", "", SS_LEFTNOWORDWRAP | SS_NOPREFIX);
    }

    void MirrorValue() override {
        const std::wstring caption = Widen(label_ ? label_->Caption() : Desc().Caption);
        if (caption == shown_)
            return;
        shown_ = caption;
        SetWindowTextW(Windows().front(), caption.c_str());
    }

private:
    TLabel* label_ = nullptr;
    std::wstring shown_; // what the window shows: it was created empty
};

// A plain (not automatic) check box: a click asks the model to toggle, and the model's rule raises OnClick.
class CheckBoxBinding : public ControlBinding {
public:
    CheckBoxBinding(const ControlDesc& desc, IDialogs& dialogs)
        : ControlBinding(desc, dialogs), model_(ModelOf<TCheckBox>(desc)) {}

    void Command(HWND, UINT code) override {
        if (code == BN_CLICKED && !Mirroring())
            model_.SetChecked(!model_.Checked());
    }

protected:
    void CreateWindows(HWND parent) override {
        AddWindow(parent, L"BUTTON", Desc().Caption, BS_CHECKBOX | TabStop());
    }

    void MirrorValue() override {
        const WPARAM state = model_.Checked() ? BST_CHECKED : BST_UNCHECKED;
        HWND box = Windows().front();
        if (static_cast<WPARAM>(SendMessageW(box, BM_GETCHECK, 0, 0)) != state)
            SendMessageW(box, BM_SETCHECK, state, 0);
    }

private:
    TCheckBox& model_;
};

// A group box with one radio button per item, laid out in one column as the classic radio group does.
// The buttons check themselves (so the arrow keys select as they move), and the model then decides: the
// buttons are mirrored from it after every click. Only the checked button (or the first) is a tab stop,
// so Tab enters the group at the selection.
class RadioGroupBinding : public ControlBinding {
public:
    RadioGroupBinding(const ControlDesc& desc, IDialogs& dialogs)
        : ControlBinding(desc, dialogs), model_(ModelOf<TRadioGroup>(desc)) {}

    void Arrange(const TRect& rect) override {
        ControlBinding::Arrange(rect);
        const int count = static_cast<int>(Windows().size());
        if (count == 0)
            return;
        const auto scale = [this](int length) { return ScaleToDpi(length, Style().dpi); };
        const int usable = (rect.Bottom - rect.Top) - textHeight_ - scale(5);
        const int buttonHeight = usable / count;
        const int top = rect.Top + textHeight_ + scale(1) + (usable % count) / 2;
        for (int i = 0; i < count; ++i)
            MoveWindow(Windows()[static_cast<std::size_t>(i)], rect.Left + scale(8), top + i * buttonHeight,
                       (rect.Right - rect.Left) - scale(10), buttonHeight, TRUE);
    }

    void Command(HWND from, UINT code) override {
        if (code != BN_CLICKED || Mirroring())
            return;
        const auto& buttons = Windows();
        const auto found = std::find(buttons.begin(), buttons.end(), from);
        if (found != buttons.end())
            model_.SetItemIndex(static_cast<int>(found - buttons.begin()));
        Refresh();
    }

protected:
    void CreateWindows(HWND parent) override {
        AddWindow(parent, L"BUTTON", Desc().Caption, BS_GROUPBOX, 0, Placement::Frame);
        for (std::size_t i = 0; i < model_.Items().size(); ++i)
            AddWindow(parent, L"BUTTON", model_.Items()[i], BS_AUTORADIOBUTTON, 0,
                      i == 0 ? Placement::Alone : Placement::GroupMember);
        StyleChanged();
    }

    void StyleChanged() override {
        WindowDC dc(nullptr);
        SelectedObject font(dc.Get(), Style().font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc.Get(), &metrics);
        textHeight_ = metrics.tmHeight;
    }

    void MirrorValue() override {
        const auto& buttons = Windows();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const WPARAM state = static_cast<int>(i) == model_.ItemIndex() ? BST_CHECKED : BST_UNCHECKED;
            if (static_cast<WPARAM>(SendMessageW(buttons[i], BM_GETCHECK, 0, 0)) != state)
                SendMessageW(buttons[i], BM_SETCHECK, state, 0);
            const LONG_PTR style = GetWindowLongPtrW(buttons[i], GWL_STYLE);
            const LONG_PTR wanted =
                buttons[i] == FocusWindow() && TabStop() ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP);
            if (wanted != style)
                SetWindowLongPtrW(buttons[i], GWL_STYLE, wanted);
        }
    }

    HWND FocusWindow() const override {
        const auto& buttons = Windows();
        const int index = model_.ItemIndex();
        if (index >= 0 && static_cast<std::size_t>(index) < buttons.size())
            return buttons[static_cast<std::size_t>(index)];
        return buttons.empty() ? nullptr : buttons.front();
    }

private:
    TRadioGroup& model_;
    int textHeight_ = 13;
};

} // namespace

std::unique_ptr<ControlBinding> MakeBinding(const ControlDesc& desc, IDialogs& dialogs) {
    switch (desc.Kind) {
    case ControlKind::Panel:
        return std::make_unique<PanelBinding>(desc, dialogs);
    case ControlKind::GroupBox:
        return std::make_unique<GroupBoxBinding>(desc, dialogs);
    case ControlKind::Label:
        return std::make_unique<LabelBinding>(desc, dialogs);
    case ControlKind::CheckBox:
        return std::make_unique<CheckBoxBinding>(desc, dialogs);
    case ControlKind::RadioGroup:
        return std::make_unique<RadioGroupBinding>(desc, dialogs);
    case ControlKind::Edit:
        return std::make_unique<EditBinding>(desc, dialogs);
    case ControlKind::HotKey:
        return std::make_unique<HotKeyBinding>(desc, dialogs);
    case ControlKind::BitButton:
        return std::make_unique<BitButtonBinding>(desc, dialogs);
    }
    throw Exception("Control '" + desc.Name + "' is of no known kind");
}
