#include "configuracoes/HotKeyRule.h"

#include "settings/HotKeyOptions.h"
#include "settings/ShortCutKeys.h"
#include "settings/Texts.h"

void CheckHotKey(THotKey TOptionControls::*field, TOptionControls& edited, const TOptionControls& others,
                 const TOptionControls& opened, IDialogs& dialogs) {
    THotKey& hotKey = edited.*field;
    const TShortCut openedValue = (opened.*field).HotKey();
    const bool refused = JudgeHotKey(hotKey.HotKey()) == HotKeyVerdict::Refused;
    if (refused) {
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
    // The value the dialog opened with was told about when it was entered.
    if (!refused && JudgeHotKey(value) == HotKeyVerdict::Warned)
        dialogs.ShowMessage(Tr(Txt::PlainTypingKey, ShortCutText(value)));
}
