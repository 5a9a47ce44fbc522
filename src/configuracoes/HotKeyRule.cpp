#include "configuracoes/HotKeyRule.h"

namespace {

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

void CheckHotKey(THotKey TOptionControls::*field, TOptionControls& edited, const TOptionControls& others,
                 const TOptionControls& opened, IDialogs& dialogs) {
    THotKey& hotKey = edited.*field;
    const TShortCut openedValue = (opened.*field).HotKey();
    if (!IsAcceptedHotKey(hotKey.HotKey())) {
        dialogs.ShowMessage(
            "As Teclas aceitas são de F1 à F12, podem ser combinados com Ctrl, Shift ou Alt !!!");
        hotKey.SetHotKey(openedValue);
    }
    const TShortCut value = hotKey.HotKey();
    if (value == 0)
        return;
    for (THotKey TOptionControls::*other : kHotKeyFields) {
        if (other != field && (others.*other).HotKey() == value) {
            dialogs.ShowMessage("Tecla de atalho já está sendo utilizado em outro clique!!!");
            hotKey.SetHotKey(openedValue);
            return;
        }
    }
}
