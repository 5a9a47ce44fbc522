#include "settings/HotKeyOptions.h"
#include "settings/OptionControls.h"
#include "settings/OptionRows.h"
#include "settings/ShortCutKeys.h"
#include "settings/Texts.h"

// A fresh set holds the option rows' defaults. The rows name the controls, so this constructor sits
// beside them rather than with the controls. The items speak the language of the moment they are made:
// a dialog's set is made each time it opens.
TOptionControls::TOptionControls()
    : RadioGroup1({Tr(Txt::NormalMode), Tr(Txt::FastMode), Tr(Txt::HoldMode), Tr(Txt::AdvancedMode)}),
      rgCliquesPorVez({Tr(Txt::Single), Tr(Txt::Double), Tr(Txt::Triple)}),
      rgIdioma({Tr(Txt::Portuguese), Tr(Txt::English)}) {
    for (const OptionRow& row : kOptionRows)
        ApplyDefault(row, *this);
    // The system's hotkey field names keys, never mouse buttons.
    for (const HotKeyOption& option : kHotKeyOptions)
        (this->*option.field).OwnName = OwnFieldName;
}
