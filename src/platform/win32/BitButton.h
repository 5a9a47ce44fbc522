#pragma once
// A push button with a picture left of its caption, drawn for the form's DPI (16 x 16 at 96 DPI). Each
// picture resource is 2n x n: the normal image, then the greyed one shown while the button is disabled;
// pixels of the colour of its bottom-left pixel are transparent.
#include "platform/win32/ControlBindings.h"
#include "platform/win32/Handles.h"

class BitButtonBinding : public ControlBinding {
public:
    BitButtonBinding(const ControlDesc& desc, IDialogs& dialogs);
    void Command(HWND from, UINT code) override;
    bool DrawItem(const DRAWITEMSTRUCT& item) override;
    bool Press() override;
    // The picture and the words within the button's 2-pixel frame.
    int FitWidth() const override;

protected:
    void CreateWindows(HWND parent) override;
    void StyleChanged() override;
    void MirrorCaption() override;

private:
    // The picture's width and the gap after it, 0 without a picture.
    int GlyphWidth(const std::wstring& caption) const;

    TButton& model_;
    int glyphSize_ = 16;
    OwnedImageList glyph_; // image 0 normal, image 1 greyed; empty when the button has no picture
};
