#pragma once
#include "settings/OptionControls.h"

#include <exception>

// Copies every option, in the order of the option rows, which is the one the dialog relies on. Each
// write raises the target control's own events. An error of the start-with-Windows box's handler does
// not stop the copy: it is returned, for the caller to report once the rest is done. Any other error
// stops the copy where it occurs.
[[nodiscard]] std::exception_ptr CopyOptionControls(const TOptionControls& from, TOptionControls& to);
