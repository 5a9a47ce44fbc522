// The window of "Mais opções": group boxes stacked from the top, the buttons at the bottom. Groups added
// later stack under the last one, and the form grows by their height.
#include "configuracoes/MaisOpcoes.h"
#include "platform/LayoutBuilder.h"
#include "settings/Texts.h"

FormLayout TfrmMaisOpcoes::Layout() {
    FormLayout layout;
    layout.Caption = Tr(Txt::MoreOptionsCaption);
    layout.ClientWidth = 401;
    layout.ClientHeight = 301;
    layout.MinimizeBox = false;
    LayoutBuilder add(layout);

    add.AddGroupBox("GroupBox1", "", {0, 0, 0, 81}, Tr(Txt::HotKeysGroup), TAlign::Top);
    add.Add(ControlKind::HotKey, "hokMiddle", "GroupBox1", {16, 24, 60, 19}, "", &hokMiddle).Hint =
        Tr(Txt::MiddleHotKeyHint);
    add.AddLabel(lblMeio, "lblMeio", "GroupBox1", {80, 27, 72, 13});
    add.Add(ControlKind::CheckBox, "ckbSoEnquantoPressionada", "GroupBox1", {16, 52, 369, 17},
            Tr(Txt::WhileHeld), &ckbSoEnquantoPressionada)
        .Hint = Tr(Txt::WhileHeldHint);

    add.AddGroupBox("GroupBox2", "", {0, 81, 0, 105}, Tr(Txt::ClicksGroup), TAlign::Top);
    add.Add(ControlKind::RadioGroup, "rgCliquesPorVez", "GroupBox2", {16, 20, 129, 73},
            Tr(Txt::ClicksEachTime), &rgCliquesPorVez)
        .Hint = Tr(Txt::ClicksEachTimeHint);
    add.AddLabel(lblVariarIntervalo, "lblVariarIntervalo", "GroupBox2", {160, 32, 132, 13});
    add.Add(ControlKind::Edit, "edtVariarIntervalo", "GroupBox2", {296, 28, 41, 21}, "0", &edtVariarIntervalo)
        .Hint = Tr(Txt::VaryIntervalHint);
    add.AddLabel(lblMs, "lblMs", "GroupBox2", {341, 32, 14, 13});
    add.AddLabel(lblVariarPosicao, "lblVariarPosicao", "GroupBox2", {160, 64, 132, 13});
    add.Add(ControlKind::Edit, "edtVariarPosicao", "GroupBox2", {296, 60, 41, 21}, "0", &edtVariarPosicao)
        .Hint = Tr(Txt::VaryPositionHint);
    add.AddLabel(lblPixels, "lblPixels", "GroupBox2", {341, 64, 28, 13});

    add.Add(ControlKind::RadioGroup, "rgIdioma", "", {0, 186, 0, 57}, Tr(Txt::LanguageGroup), &rgIdioma)
        .Align = TAlign::Top;

    add.AddGroupBox("GroupBox3", "", {0, 0, 0, 58}, Tr(Txt::ConfirmGroup), TAlign::Bottom);
    add.Add(ControlKind::BitButton, "bbtOK", "GroupBox3", {16, 24, 75, 25}, Tr(Txt::OkButton), &bbtOK);
    add.Add(ControlKind::BitButton, "bbtCancelar", "GroupBox3", {104, 24, 75, 25}, Tr(Txt::CancelarButton),
            &bbtCancelar);
    return layout;
}
