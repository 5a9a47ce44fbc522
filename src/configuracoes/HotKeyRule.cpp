#include "configuracoes/HotKeyRule.h"

#include "settings/HotKeyOptions.h"
#include "settings/ShortCutKeys.h"
#include "settings/Texts.h"

#include <algorithm>
#include <vector>

std::optional<TShortCut> RuledHotKey(TShortCut value, std::span<const TShortCut> taken, TShortCut fallback,
                                     IDialogs& dialogs) {
    if (JudgeHotKey(value) == HotKeyVerdict::Refused) {
        dialogs.ShowMessage(Tr(Txt::HotKeyNotAllowed));
        // The value the field goes back to is checked against the others as well; any warning about it was
        // given when it was entered.
        if (fallback != 0 && std::ranges::find(taken, fallback) != taken.end())
            dialogs.ShowMessage(Tr(Txt::HotKeyInUse));
        return fallback;
    }
    if (value == 0)
        return std::nullopt;
    if (std::ranges::find(taken, value) != taken.end()) {
        dialogs.ShowMessage(Tr(Txt::HotKeyInUse));
        return fallback;
    }
    if (JudgeHotKey(value) == HotKeyVerdict::Warned)
        dialogs.ShowMessage(Tr(Txt::PlainTypingKey, ShortCutText(value)));
    return std::nullopt;
}

void CheckHotKey(THotKey TOptionControls::*field, TOptionControls& edited, const TOptionControls& others,
                 const TOptionControls& opened, IDialogs& dialogs) {
    std::vector<TShortCut> taken;
    for (const HotKeyOption& other : kHotKeyOptions)
        if (other.field != field)
            taken.push_back((others.*other.field).HotKey());
    THotKey& hotKey = edited.*field;
    if (const std::optional<TShortCut> instead =
            RuledHotKey(hotKey.HotKey(), taken, (opened.*field).HotKey(), dialogs))
        hotKey.SetHotKey(*instead);
}
