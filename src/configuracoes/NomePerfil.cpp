#include "configuracoes/NomePerfil.h"

#include "platform/LayoutBuilder.h"
#include "settings/ProfileName.h"
#include "settings/Texts.h"

TfrmNomePerfil::TfrmNomePerfil(const std::string& name) {
    lblNome.SetCaption(Tr(Txt::ProfileNamePrompt));
    edtNome.SetText(name);
    edtNome.MaxLength = kMaxProfileNameChars;
    bbtOK.OnClick = [this] {
        chosen_ = edtNome.Text();
        CloseDialog();
    };
    bbtCancelar.OnClick = [this] { CloseDialog(); };
}

void TfrmNomePerfil::CloseDialog() {
    if (HasWindow())
        Window().Close();
}

FormLayout TfrmNomePerfil::Layout() {
    FormLayout layout;
    layout.Caption = Tr(Txt::ProfilesCaption);
    layout.ClientWidth = 252;
    layout.ClientHeight = 97;
    layout.MinimizeBox = false;
    LayoutBuilder add(layout);
    add.AddLabel(lblNome, "lblNome", "", {12, 12, 228, 13});
    add.Add(ControlKind::Edit, "edtNome", "", {12, 28, 228, 21}, "", &edtNome);
    add.Add(ControlKind::BitButton, "bbtOK", "", {84, 62, 75, 25}, Tr(Txt::OkButton), &bbtOK).Default = true;
    add.Add(ControlKind::BitButton, "bbtCancelar", "", {165, 62, 75, 25}, Tr(Txt::CancelarButton),
            &bbtCancelar)
        .Cancel = true;
    return layout;
}
