#pragma once
// The colours a form's window is drawn in, worked out from its layout and the theme.
#include "platform/Form.h"

#include <vector>

struct ControlColors {
    TColor text = Colors::clWindowText;
    TColor background = Colors::clBtnFace; // what shows under the control: its own, or its parent's
};

struct FormColors {
    TColor background = Colors::clBtnFace; // the client area's
    std::vector<ControlColors> controls;   // same order as layout.Controls
};

// The layout's colours in the ordinary theme. Under a high-contrast theme every fixed colour gives way
// to the system's, which are the ones the user chose: a background to the face of the dialogs, a text to
// the text colour that goes with the background it stands on. The system's colours stay in both.
FormColors ColorsOf(const FormLayout& layout, bool highContrast);
