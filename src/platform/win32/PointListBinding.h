#pragma once
// A list of points as a report list view: one row a point, a column for each of its numbers, at most one
// row selected. A program write to the points or the selection is mirrored into the list without raising
// anything; a row the user selects (or the selection the user clears) goes to the model's Select.
#include "platform/win32/ControlBindings.h"

#include <memory>

std::unique_ptr<ControlBinding> MakePointListBinding(const ControlDesc& desc, IDialogs& dialogs);
