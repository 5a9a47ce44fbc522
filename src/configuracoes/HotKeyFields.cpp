// The settings dialog's hotkey fields. A refused value goes back to the main window's, which is what the
// field held when the dialog opened.
#include "configuracoes/Configuracoes.h"
#include "configuracoes/HotKeyRule.h"

void TfrmConfiguracoes::WireHotKeyFields() {
    for (THotKey TOptionControls::*field : kHotKeyFields)
        (this->*field).OnChange = [this, field] { CheckHotKey(field, *this, *this, running_, Dialogs()); };
}
