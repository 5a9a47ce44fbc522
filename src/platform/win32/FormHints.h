#pragma once
// The hover hints of a form's controls, in one tooltip window that the form's window owns (and so
// destroys). A control that is disabled gets no mouse moves (its form does), so each hint is also shown
// over the control's area of the form.
#include "platform/win32/ControlBindings.h"

#include <windows.h>

#include <utility>
#include <vector>

class FormHints {
public:
    // Adds the hint of a control that has one.
    void Add(HWND form, const ControlBinding& binding);
    // Moves each hint's area of the form to where its control lies now.
    void Arrange(HWND form);
    // The form's window is going, and the tooltip window with it.
    void Forget();

private:
    HWND tooltip_ = nullptr;
    UINT_PTR nextArea_ = 1;
    std::vector<std::pair<UINT_PTR, const ControlBinding*>> areas_;
};
