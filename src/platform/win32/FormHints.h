#pragma once
// The hover hints of a form's controls: one tooltip window, owned (and so destroyed) by the form's window.
#include "platform/win32/ControlBindings.h"

#include <windows.h>

#include <utility>
#include <vector>

class FormHints {
public:
    // Adds the hint of each binding that has one, in the order given.
    void Add(HWND form, const std::vector<const ControlBinding*>& bindings);
    // The controls have moved: each hint follows its control's area.
    void Follow(HWND form);
    // The form's window is going: it takes the tooltip window with it.
    void Forget();
    // Takes every hint away, before they are added anew.
    void Remove();

private:
    HWND tooltips_ = nullptr;
    std::vector<std::pair<UINT_PTR, const ControlBinding*>> areas_;
};
