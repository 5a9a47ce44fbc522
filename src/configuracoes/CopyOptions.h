#pragma once
#include "settings/OptionControls.h"

// Copies the fifteen option values in the order the dialog relies on: check boxes and the interval mode
// first (their handlers set the enabled states), then the texts, then the hotkeys. Each write raises
// the target control's own events; an error stops the copy where it occurs.
void CopyOptionControls(const TOptionControls& from, TOptionControls& to);
