#pragma once
// The controls that only show words: the panel (no window), a group box's frame and caption, a label.
#include "platform/win32/ControlBindings.h"

// No window: the form paints the panel's face and its raised one-pixel bevel.
class PanelBinding : public ControlBinding {
public:
    using ControlBinding::ControlBinding;
    void PaintBackground(HDC dc) override;

protected:
    void CreateWindows(HWND) override {}
};

// A frame whose caption is drawn 7 pixels (at 96 DPI) in from either side.
class GroupBoxBinding : public ControlBinding {
public:
    using ControlBinding::ControlBinding;
    int FitWidth() const override;

protected:
    void CreateWindows(HWND parent) override;
    void MirrorCaption() override;
};

// The caption comes from the TLabel model when there is one, else from the layout. A label that is not
// aligned grows to its text, as a label sized to its caption does, so that a wider face, another DPI or
// another language never cuts it off.
class LabelBinding : public ControlBinding {
public:
    using ControlBinding::ControlBinding;
    void Arrange(const TRect& rect) override;
    HBRUSH CtlColor(HDC dc) override;
    int FitWidth() const override;

protected:
    void CreateWindows(HWND parent) override;
    void MirrorValue() override;
    void MirrorCaption() override { MirrorValue(); }

private:
    std::string Caption() const { return label_ ? label_->Caption() : Desc().Caption; }

    TLabel* label_ = nullptr;
    std::wstring shown_; // what the window shows: it was created empty
};
