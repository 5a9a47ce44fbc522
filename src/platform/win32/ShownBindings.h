#pragma once
// The controls that only show something: a panel (painted by the form itself), a group box's frame and a
// label.
#include "platform/win32/ControlBindings.h"

#include <memory>

std::unique_ptr<ControlBinding> MakePanelBinding(const ControlDesc& desc, IDialogs& dialogs);
std::unique_ptr<ControlBinding> MakeGroupBoxBinding(const ControlDesc& desc, IDialogs& dialogs);
std::unique_ptr<ControlBinding> MakeLabelBinding(const ControlDesc& desc, IDialogs& dialogs);
