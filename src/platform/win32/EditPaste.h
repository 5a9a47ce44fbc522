#pragma once
#include "platform/Controls.h"

#include <windows.h>

// Pastes the clipboard's text into an edit window as typing would put it there (platform/PastedText.h):
// the typeable part replaces the selection, which the model then takes as a user edit.
void PasteTypeable(HWND field, TEdit& model);
