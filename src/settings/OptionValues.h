#pragma once
// The options key of a slot and its fourteen values: the name of each and the option control it holds.
#include "settings/OptionControls.h"

#include <array>
#include <string>
#include <variant>

class TRegistry;

// The slot's options key, from the root of HKEY_CURRENT_USER.
std::string OptionsKeyPath(bool secondInstance);

using OptionControl = std::variant<TCheckBox TOptionControls::*, TRadioGroup TOptionControls::*,
                                   TEdit TOptionControls::*, THotKey TOptionControls::*>;

struct OptionValue {
    const char* name;
    OptionControl control;
};

// The order the load reads them in. The names of the two delay values are crossed: "DelaySecs" holds the
// milliseconds text and "DelayMiliSecs" the seconds text, as keys already stored have it.
inline constexpr std::array<OptionValue, 14> kLoadOrder{{
    {"MinOnRun", &TOptionControls::ckbEsconder},
    {"ShowOnStop", &TOptionControls::ckbExibir},
    {"BackgroundWindow", &TOptionControls::ckbBackgroundWindow},
    {"HoldPointer", &TOptionControls::ckbFixaPonteiro},
    {"TypeInterval", &TOptionControls::RadioGroup1},
    {"ReActiveClick", &TOptionControls::ckbReativaClique},
    {"DelayHours", &TOptionControls::edtDelayHoras},
    {"DelayMins", &TOptionControls::edtDelayMinutos},
    {"DelaySecs", &TOptionControls::edtDelayMiliSegundos},
    {"DelayMiliSecs", &TOptionControls::edtDelaySegundos},
    {"ClickLimit", &TOptionControls::edtLimiteCliques},
    {"HKLeft", &TOptionControls::hokLeft},
    {"HKRight", &TOptionControls::hokRight},
    {"HKCancel", &TOptionControls::hokCancel},
}};

// The order the save writes them in: the load's, but "HoldPointer" before "BackgroundWindow".
inline constexpr std::array<OptionValue, 14> kSaveOrder{{
    kLoadOrder[0],
    kLoadOrder[1],
    kLoadOrder[3],
    kLoadOrder[2],
    kLoadOrder[4],
    kLoadOrder[5],
    kLoadOrder[6],
    kLoadOrder[7],
    kLoadOrder[8],
    kLoadOrder[9],
    kLoadOrder[10],
    kLoadOrder[11],
    kLoadOrder[12],
    kLoadOrder[13],
}};

// Reads the value from the open key into its control, with the control's own rules (the radio group
// clamps, a hotkey field takes the low 16 bits).
void LoadOptionValue(TRegistry& registry, const OptionValue& value, TOptionControls& into);
// Writes the control's state as the value: check boxes 1 or 0, hotkeys zero-extended.
void SaveOptionValue(TRegistry& registry, const OptionValue& value, const TOptionControls& from);
