#pragma once
// The controls the user picks with: a check box and a radio group.
#include "platform/win32/ControlBindings.h"

// A plain (not automatic) check box: a click asks the model to toggle, and the model's rule raises OnClick.
class CheckBoxBinding : public ControlBinding {
public:
    CheckBoxBinding(const ControlDesc& desc, IDialogs& dialogs);
    void Command(HWND, UINT code) override;
    int FitWidth() const override;

protected:
    void CreateWindows(HWND parent) override;
    void MirrorValue() override;
    void MirrorCaption() override;

private:
    TCheckBox& model_;
};

// A group box with one radio button per item, laid out in one column as the classic radio group does.
// The buttons check themselves (so the arrow keys select as they move), and the model then decides: the
// buttons are mirrored from it after every click. Only the checked button (or the first) is a tab stop,
// so Tab enters the group at the selection.
class RadioGroupBinding : public ControlBinding {
public:
    RadioGroupBinding(const ControlDesc& desc, IDialogs& dialogs);
    void Arrange(const TRect& rect) override;
    void Command(HWND from, UINT code) override;
    // The frame's caption, 7 pixels (at 96 DPI) in from either side, and the widest item in its button.
    int FitWidth() const override;

protected:
    void CreateWindows(HWND parent) override;
    void StyleChanged() override;
    void MirrorValue() override;
    void MirrorCaption() override;
    HWND FocusWindow() const override;

private:
    TRadioGroup& model_;
    int textHeight_ = 13;
};
