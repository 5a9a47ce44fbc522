#include "platform/Controls.h"

#include <algorithm>
#include <utility>

void TControl::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    Changed();
}

void TControl::SetFocus() {
    if (view_)
        view_->Focus();
}

void TControl::Changed() {
    if (view_)
        view_->Refresh();
}

void TLabel::SetCaption(const std::string& caption) {
    if (caption_ == caption)
        return;
    caption_ = caption;
    Changed();
}

void TButton::Click() {
    if (Enabled() && OnClick)
        OnClick();
}

void TCheckBox::SetChecked(bool checked) {
    if (checked_ == checked)
        return;
    checked_ = checked;
    Changed();
    if (OnClick)
        OnClick();
}

void TRadioGroup::SetItemIndex(int index) {
    index = std::clamp(index, -1, static_cast<int>(items_.size()) - 1);
    if (itemIndex_ == index)
        return;
    itemIndex_ = index;
    Changed();
    // Clearing the selection clicks no item.
    if (index >= 0 && OnClick)
        OnClick();
}

void TListBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    Changed();
}

void TListBox::SetItemIndex(int index) {
    index = std::clamp(index, -1, static_cast<int>(items_.size()) - 1);
    if (itemIndex_ == index)
        return;
    itemIndex_ = index;
    Changed();
    if (OnClick)
        OnClick();
}

void TEdit::SetText(const std::string& text) {
    if (text_ == text)
        return;
    text_ = text;
    Changed();
    if (OnChange)
        OnChange();
}

char TEdit::KeyPress(char key) {
    if (OnKeyPress)
        OnKeyPress(key);
    return key;
}

void TEdit::Exit() {
    if (OnExit)
        OnExit();
}

TShortCut THotKey::HotKey() const {
    TShortCut value = key_ & 0xFF;
    if (modifiers_.Has(THKModifier::hkShift))
        value |= ShortCutBit::Shift;
    if (modifiers_.Has(THKModifier::hkCtrl))
        value |= ShortCutBit::Ctrl;
    if (modifiers_.Has(THKModifier::hkAlt))
        value |= ShortCutBit::Alt;
    return value;
}

void THotKey::SetHotKey(TShortCut value) {
    key_ = value & 0x1FFF;
    THKModifiers modifiers;
    if (value & ShortCutBit::Shift)
        modifiers.Include(THKModifier::hkShift);
    if (value & ShortCutBit::Ctrl)
        modifiers.Include(THKModifier::hkCtrl);
    if (value & ShortCutBit::Alt)
        modifiers.Include(THKModifier::hkAlt);
    modifiers_ = modifiers;
    Changed();
}

void THotKey::SetModifiers(THKModifiers modifiers) {
    if (modifiers_ == modifiers)
        return;
    modifiers_ = modifiers;
    Changed();
}

void THotKey::UserEdit(std::uint16_t key, THKModifiers modifiers) {
    if (key == 0 && !modifiers.Empty())
        return;
    key_ = key;
    modifiers_ = modifiers;
    if (OnChange)
        OnChange();
}

void TPointList::SetPoints(std::vector<TListPoint> points) {
    if (points_ == points)
        return;
    points_ = std::move(points);
    if (itemIndex_ >= static_cast<int>(points_.size()))
        itemIndex_ = -1;
    Changed();
    if (OnChange)
        OnChange();
}

void TPointList::SetItemIndex(int index) {
    index = std::clamp(index, -1, static_cast<int>(points_.size()) - 1);
    if (itemIndex_ == index)
        return;
    itemIndex_ = index;
    Changed();
}

void TPointList::Select(int index) {
    const int before = itemIndex_;
    SetItemIndex(index);
    if (itemIndex_ != before && OnSelect)
        OnSelect();
}
