#pragma once
// The fonts of a form's controls at the form's DPI, each made once and kept while the form uses it.
#include "platform/Form.h"
#include "platform/win32/Handles.h"

#include <windows.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>

class FormFonts {
public:
    // The font at dpi: the face itself where it is installed, else the face the system uses for its own
    // message texts.
    HFONT Get(const TFont& font, int dpi);
    // Hands over the fonts made so far (the controls use them until each has its new one), leaving none.
    FormFonts Release() { return std::exchange(*this, {}); }

private:
    std::map<std::tuple<std::string, int, bool>, OwnedFont> fonts_;
};
