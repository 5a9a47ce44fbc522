#include "configuracoes/HotKeyRule.h"

#include "settings/HotKeyOptions.h"
#include "settings/Texts.h"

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
        dialogs.ShowMessage(Tr(Txt::HotKeyNotAllowed));
        hotKey.SetHotKey(openedValue);
    }
    const TShortCut value = hotKey.HotKey();
    if (value == 0)
        return;
    for (const HotKeyOption& other : kHotKeyOptions) {
        if (other.field != field && (others.*other.field).HotKey() == value) {
            dialogs.ShowMessage(Tr(Txt::HotKeyInUse));
            hotKey.SetHotKey(openedValue);
            return;
        }
    }
}
