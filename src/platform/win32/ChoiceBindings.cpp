#include "platform/win32/ChoiceBindings.h"

#include "platform/FormGeometry.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Text.h"

#include <algorithm>

CheckBoxBinding::CheckBoxBinding(const ControlDesc& desc, IDialogs& dialogs)
    : ControlBinding(desc, dialogs), model_(ModelOf<TCheckBox>(desc)) {}

void CheckBoxBinding::Command(HWND, UINT code) {
    if (code == BN_CLICKED && !Mirroring())
        model_.SetChecked(!model_.Checked());
}

void CheckBoxBinding::CreateWindows(HWND parent) {
    AddWindow(parent, L"BUTTON", Desc().Caption, BS_CHECKBOX | TabStop());
}

int CheckBoxBinding::FitWidth() const {
    return CheckMarkWidth() + TextExtent(Desc().Caption).cx;
}

void CheckBoxBinding::MirrorCaption() {
    SetWindowTextW(Windows().front(), Widen(Desc().Caption).c_str());
}

void CheckBoxBinding::MirrorValue() {
    const WPARAM state = model_.Checked() ? BST_CHECKED : BST_UNCHECKED;
    HWND box = Windows().front();
    if (static_cast<WPARAM>(SendMessageW(box, BM_GETCHECK, 0, 0)) != state)
        SendMessageW(box, BM_SETCHECK, state, 0);
}

RadioGroupBinding::RadioGroupBinding(const ControlDesc& desc, IDialogs& dialogs)
    : ControlBinding(desc, dialogs), model_(ModelOf<TRadioGroup>(desc)) {}

void RadioGroupBinding::Arrange(const TRect& rect) {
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

void RadioGroupBinding::Command(HWND from, UINT code) {
    if (code != BN_CLICKED || Mirroring())
        return;
    const auto& buttons = Windows();
    const auto found = std::find(buttons.begin(), buttons.end(), from);
    if (found != buttons.end())
        model_.SetItemIndex(static_cast<int>(found - buttons.begin()));
    Refresh();
}

int RadioGroupBinding::FitWidth() const {
    const auto scale = [this](int length) { return ScaleToDpi(length, Style().dpi); };
    int widest = TextExtent(Desc().Caption).cx + 2 * scale(7);
    for (const std::string& item : model_.Items())
        widest = std::max(widest, scale(10) + CheckMarkWidth() + static_cast<int>(TextExtent(item).cx));
    return widest;
}

void RadioGroupBinding::MirrorCaption() {
    SetWindowTextW(Frame(), Widen(Desc().Caption).c_str());
    for (std::size_t i = 0; i < model_.Items().size() && i < Windows().size(); ++i)
        SetWindowTextW(Windows()[i], Widen(model_.Items()[i]).c_str());
}

void RadioGroupBinding::CreateWindows(HWND parent) {
    AddWindow(parent, L"BUTTON", Desc().Caption, BS_GROUPBOX, 0, Placement::Frame);
    for (std::size_t i = 0; i < model_.Items().size(); ++i)
        AddWindow(parent, L"BUTTON", model_.Items()[i], BS_AUTORADIOBUTTON, 0,
                  i == 0 ? Placement::Alone : Placement::GroupMember);
    StyleChanged();
}

void RadioGroupBinding::StyleChanged() {
    WindowDC dc(nullptr);
    SelectedObject font(dc.Get(), Style().font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.Get(), &metrics);
    textHeight_ = metrics.tmHeight;
}

void RadioGroupBinding::MirrorValue() {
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

HWND RadioGroupBinding::FocusWindow() const {
    const auto& buttons = Windows();
    const int index = model_.ItemIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < buttons.size())
        return buttons[static_cast<std::size_t>(index)];
    return buttons.empty() ? nullptr : buttons.front();
}
