// The window of "Perfis": the list on the left, the buttons that act on it on the right, the selected
// profile's hotkey under the list.
#include "configuracoes/Perfis.h"
#include "platform/LayoutBuilder.h"
#include "settings/Texts.h"

FormLayout TfrmPerfis::Layout() {
    FormLayout layout;
    layout.Caption = Tr(Txt::ProfilesCaption);
    layout.ClientWidth = 337;
    layout.ClientHeight = 281;
    layout.MinimizeBox = false;
    LayoutBuilder add(layout);
    add.AddLabel(lblPerfis, "lblPerfis", "", {12, 10, 200, 13});
    add.Add(ControlKind::ListBox, "lbPerfis", "", {12, 26, 200, 202}, "", &lbPerfis);
    const struct {
        const char* name;
        UiText caption;
        TButton* button;
    } buttons[] = {
        {"bbtSalvarComo", Txt::SaveAsButton, &bbtSalvarComo},
        {"bbtAplicar", Txt::ApplyButton, &bbtAplicar},
        {"bbtRenomear", Txt::RenameButton, &bbtRenomear},
        {"bbtExcluir", Txt::DeleteButton, &bbtExcluir},
        {"bbtExportar", Txt::ExportButton, &bbtExportar},
        {"bbtImportar", Txt::ImportButton, &bbtImportar},
    };
    int top = 26;
    for (const auto& b : buttons) {
        add.Add(ControlKind::BitButton, b.name, "", {220, top, 105, 25}, Tr(b.caption), b.button);
        top += 30;
    }
    add.AddLabel(lblAtalho, "lblAtalho", "", {12, 243, 104, 13});
    add.Add(ControlKind::HotKey, "hokPerfil", "", {120, 240, 92, 21}, "", &hokPerfil);
    add.Add(ControlKind::BitButton, "bbtFechar", "", {220, 240, 105, 25}, Tr(Txt::CloseButton), &bbtFechar)
        .Cancel = true;
    return layout;
}
