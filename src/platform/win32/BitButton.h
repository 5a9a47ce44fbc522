#pragma once
// A push button with a 16 x 16 picture left of its caption. The picture resource is 32 x 16: the normal
// image, then the greyed one shown while the button is disabled; pixels of the colour of its bottom-left
// pixel are transparent.
#include "platform/win32/ControlBindings.h"
#include "platform/win32/Handles.h"

class BitButtonBinding : public ControlBinding {
public:
    BitButtonBinding(const ControlDesc& desc, IDialogs& dialogs);
    void Command(HWND from, UINT code) override;
    bool DrawItem(const DRAWITEMSTRUCT& item) override;
    bool Press() override;

protected:
    void CreateWindows(HWND parent) override;

private:
    TButton& model_;
    OwnedImageList glyph_; // image 0 normal, image 1 greyed; empty when the button has no picture
};
