// The settings dialog's hotkey fields. A refused value goes back to the main window's, which is what the
// field held when the dialog opened.
#include "configuracoes/Configuracoes.h"
#include "configuracoes/HotKeyRule.h"
#include "settings/HotKeyOptions.h"

void TfrmConfiguracoes::WireHotKeyFields() {
    for (const HotKeyOption& option : kHotKeyOptions)
        (this->*option.field).OnChange = [this, field = option.field] {
            CheckHotKey(field, *this, *this, running_, Dialogs());
        };
}
