#pragma once
// What Enter and Esc do in a form, as they do in a dialog: Esc presses the form's cancel button; Enter
// presses the focused push button, does nothing in a list (where it picks a row), and elsewhere presses
// the form's default button.
#include "platform/win32/ControlBindings.h"

#include <memory>
#include <vector>

// Handles the IDOK or IDCANCEL the keyboard handling of the message loop sent; false for another id.
bool PressForDialogKey(WORD id, ControlBinding* focused,
                       const std::vector<std::unique_ptr<ControlBinding>>& bindings);
