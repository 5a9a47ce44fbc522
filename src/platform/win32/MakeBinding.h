#pragma once
// The binding of a control's kind, the one place that knows every kind.
#include "platform/win32/ControlBindings.h"

#include <memory>

std::unique_ptr<ControlBinding> MakeBinding(const ControlDesc& desc, IDialogs& dialogs);
