#pragma once
// The fonts and brushes of one form's window: each made once, on first use, and kept while the object
// lives.
#include "platform/Form.h"
#include "platform/win32/Handles.h"

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

// A colour of the layouts as the system paints it: a system colour's current value, or the colour itself.
COLORREF ColorRef(TColor color);

class FormGdi {
public:
    // The font at dpi, in the face itself where it is installed, else in the system's message face.
    HFONT Font(const TFont& font, int dpi);
    HBRUSH Brush(COLORREF color);

private:
    std::map<std::tuple<std::string, int, bool>, OwnedFont> fonts_;
    std::map<COLORREF, OwnedBrush> brushes_;
};
