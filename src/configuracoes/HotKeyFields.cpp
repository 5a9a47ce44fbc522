// The three hotkey fields: only F1 to F12, alone or with one modifier, and no shortcut twice. A refused
// value goes back to the main window's, which is what the field held when the dialog opened.
#include "configuracoes/Configuracoes.h"

namespace {

constexpr THotKey TOptionControls::*kHotKeyFields[] = {&TOptionControls::hokLeft, &TOptionControls::hokRight,
                                                       &TOptionControls::hokCancel};

constexpr TShortCut kModifierBits = ShortCutBit::Shift | ShortCutBit::Ctrl | ShortCutBit::Alt;

bool IsSingleModifierOrNone(TShortCut modifiers) {
    return modifiers == 0 || modifiers == ShortCutBit::Shift || modifiers == ShortCutBit::Ctrl ||
           modifiers == ShortCutBit::Alt;
}

// A lone modifier is what the field holds while the user is still pressing the chord.
bool IsAcceptedHotKey(TShortCut value) {
    const TShortCut modifiers = value & kModifierBits;
    const TShortCut key = value & ~kModifierBits;
    if (!IsSingleModifierOrNone(modifiers))
        return false;
    return key == 0 || (key >= ShortCutKey::F1 && key <= ShortCutKey::F12);
}

} // namespace

void TfrmConfiguracoes::WireHotKeyFields() {
    for (THotKey TOptionControls::*field : kHotKeyFields)
        (this->*field).OnChange = [this, field] { CheckHotKey(field); };
}

void TfrmConfiguracoes::CheckHotKey(THotKey TOptionControls::*field) {
    THotKey& edited = this->*field;
    const TShortCut opened = (running_.*field).HotKey();
    if (!IsAcceptedHotKey(edited.HotKey())) {
        Dialogs().ShowMessage(
            "As Teclas aceitas são de F1 à F12, podem ser combinados com Ctrl, Shift ou Alt !!!");
        edited.SetHotKey(opened);
    }
    const TShortCut value = edited.HotKey();
    if (value == 0)
        return;
    for (THotKey TOptionControls::*other : kHotKeyFields) {
        if (other != field && (this->*other).HotKey() == value) {
            Dialogs().ShowMessage("Tecla de atalho já está sendo utilizado em outro clique!!!");
            edited.SetHotKey(opened);
            return;
        }
    }
}
