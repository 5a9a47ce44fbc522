#pragma once
// The controls the user chooses with: a check box and a radio group.
#include "platform/win32/ControlBindings.h"

#include <memory>

std::unique_ptr<ControlBinding> MakeCheckBoxBinding(const ControlDesc& desc, IDialogs& dialogs);
std::unique_ptr<ControlBinding> MakeRadioGroupBinding(const ControlDesc& desc, IDialogs& dialogs);
