#pragma once
// The hotkey options, one row each: the field that holds the shortcut, the identifier its system
// registration and its hotkey message carry, and the run it starts. A new hotkey is one more row.
#include "settings/OptionControls.h"

// What a hotkey does: start a run of its kind in place of the one under way, or stop.
enum class HotKeyAction { StartLeft, StartRight, Stop, StartMiddle, StartKey };

struct HotKeyOption {
    int id;
    THotKey TOptionControls::*field;
    HotKeyAction action;
};

inline constexpr HotKeyOption kHotKeyOptions[] = {
    {1, &TOptionControls::hokLeft, HotKeyAction::StartLeft},
    {2, &TOptionControls::hokRight, HotKeyAction::StartRight},
    {3, &TOptionControls::hokCancel, HotKeyAction::Stop},
    {4, &TOptionControls::hokMiddle, HotKeyAction::StartMiddle},
    {5, &TOptionControls::hokKey, HotKeyAction::StartKey},
};
