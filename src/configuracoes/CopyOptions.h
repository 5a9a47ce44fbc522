#pragma once
#include "settings/OptionControls.h"

#include <exception>

// Copies the fifteen option values in the order the dialog relies on: check boxes and the interval mode
// first (their handlers set the enabled states), then the texts, then the hotkeys. Each write raises
// the target control's own events. An error of the start-with-Windows box's handler does not stop the
// copy: it is returned, for the caller to report once the rest is done. Any other error stops the copy
// where it occurs.
[[nodiscard]] std::exception_ptr CopyOptionControls(const TOptionControls& from, TOptionControls& to);
