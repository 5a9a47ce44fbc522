// The settings dialog's hotkey fields. A refused value goes back to the main window's, which is what the
// field held when the dialog opened; one the other copy holds, or one of this copy's profiles has, is
// refused at "Confirma".
#include "configuracoes/Configuracoes.h"
#include "configuracoes/HotKeyRule.h"
#include "settings/HotKeyOptions.h"
#include "settings/OtherCopyHotKeys.h"
#include "settings/ProfileKeys.h"
#include "settings/ShortCutKeys.h"
#include "settings/Texts.h"

#include <algorithm>
#include <vector>

void TfrmConfiguracoes::WireHotKeyFields() {
    for (const HotKeyOption& option : kHotKeyOptions)
        (this->*option.field).OnChange = [this, field = option.field] {
            CheckHotKey(field, *this, *this, running_, Dialogs());
        };
}

bool TfrmConfiguracoes::HotKeysFreeOfOtherCopy() {
    const std::vector<TShortCut> taken =
        OtherCopyHotKeys(platform_.registry, platform_.claims, secondInstance_);
    for (const HotKeyOption& option : kHotKeyOptions) {
        THotKey& field = this->*option.field;
        const TShortCut value = field.HotKey();
        if (value != 0 && std::ranges::find(taken, value) != taken.end()) {
            Dialogs().ShowMessage(Tr(Txt::HotKeyOfOtherCopy, ShortCutText(value)));
            field.SetFocus();
            return false;
        }
    }
    return true;
}

bool TfrmConfiguracoes::HotKeysFreeOfProfiles() {
    const std::vector<ProfileHotKeyEntry> profiles = ProfileHotKeys(platform_.registry, secondInstance_);
    for (const HotKeyOption& option : kHotKeyOptions) {
        THotKey& field = this->*option.field;
        const TShortCut value = field.HotKey();
        if (value != 0 && std::ranges::find(profiles, value, &ProfileHotKeyEntry::key) != profiles.end()) {
            Dialogs().ShowMessage(Tr(Txt::HotKeyInUse));
            field.SetFocus();
            return false;
        }
    }
    return true;
}
