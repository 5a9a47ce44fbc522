#pragma once
// The hotkey options, one row each: the field that holds the shortcut, the identifier its system
// registration and its hotkey message carry, and the run it starts. A new hotkey is one more row.
#include "settings/OptionControls.h"

struct HotKeyOption {
    int id;
    THotKey TOptionControls::*field;
    // The run the hotkey starts, by the name the run control takes; the empty name stops any run.
    const char* clickMode;
};

inline constexpr HotKeyOption kHotKeyOptions[] = {
    {1, &TOptionControls::hokLeft, "left"},
    {2, &TOptionControls::hokRight, "right"},
    {3, &TOptionControls::hokCancel, ""},
    {4, &TOptionControls::hokMiddle, "middle"},
};
