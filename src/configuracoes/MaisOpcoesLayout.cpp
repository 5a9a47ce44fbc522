// The window of "Mais opções": group boxes stacked from the top, the buttons at the bottom. Groups added
// later stack under the last one, and the form grows by their height.
#include "configuracoes/MaisOpcoes.h"
#include "platform/LayoutBuilder.h"
#include "settings/PressKey.h"
#include "settings/Texts.h"

FormLayout TfrmMaisOpcoes::Layout() {
    FormLayout layout;
    layout.Caption = Tr(Txt::MoreOptionsCaption);
    layout.ClientWidth = 401;
    layout.ClientHeight = 639;
    layout.MinimizeBox = false;
    LayoutBuilder add(layout);

    add.AddGroupBox("GroupBox1", "", {0, 0, 0, 101}, Tr(Txt::HotKeysGroup), TAlign::Top);
    add.AddLabel(lblMeio, "lblMeio", "GroupBox1", {80, 27, 72, 13}); // right of its field, made before it
    add.Add(ControlKind::HotKey, "hokMiddle", "GroupBox1", {16, 24, 60, 19}, "", &hokMiddle).Hint =
        Tr(Txt::MiddleHotKeyHint);
    add.AddLabel(lblKey, "lblKey", "GroupBox1", {264, 27, 121, 13});
    add.Add(ControlKind::HotKey, "hokKey", "GroupBox1", {200, 24, 60, 19}, "", &hokKey).Hint =
        Tr(Txt::KeyHotKeyHint);
    add.Add(ControlKind::CheckBox, "ckbSoEnquantoPressionada", "GroupBox1", {16, 52, 369, 17},
            Tr(Txt::WhileHeld), &ckbSoEnquantoPressionada)
        .Hint = Tr(Txt::WhileHeldHint);
    add.Add(ControlKind::CheckBox, "ckbAtalhosComModificadores", "GroupBox1", {16, 72, 369, 17},
            Tr(Txt::AnyModifiers), &ckbAtalhosComModificadores)
        .Hint = Tr(Txt::AnyModifiersHint);

    add.AddGroupBox("GroupBox2", "", {0, 101, 0, 105}, Tr(Txt::ClicksGroup), TAlign::Top);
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

    add.AddGroupBox("GroupBox4", "", {0, 206, 0, 189}, Tr(Txt::SequenceGroup), TAlign::Top);
    add.Add(ControlKind::CheckBox, "ckbSequencia", "GroupBox4", {16, 24, 369, 17}, Tr(Txt::ClickInSequence),
            &ckbSequencia)
        .Hint = Tr(Txt::ClickInSequenceHint);
    add.Add(ControlKind::CheckBox, "ckbPontosNaJanela", "GroupBox4", {16, 44, 169, 17},
            Tr(Txt::PointsInWindow), &ckbPontosNaJanela)
        .Hint = Tr(Txt::PointsInWindowHint);
    add.Add(ControlKind::CheckBox, "ckbPararNoFim", "GroupBox4", {200, 44, 169, 17}, Tr(Txt::StopAtEnd),
            &ckbPararNoFim)
        .Hint = Tr(Txt::StopAtEndHint);
    ControlDesc& list =
        add.Add(ControlKind::PointList, "lvPontos", "GroupBox4", {16, 68, 185, 109}, "", &lvPontos);
    list.Columns = {{Tr(Txt::ColumnX), 52},
                    {Tr(Txt::ColumnY), 52},
                    {Tr(Txt::ColumnClicks), 60}}; // room left for a vertical scroll bar
    list.Hint = Tr(Txt::PointListHint);
    list.AccessibleName = Unpadded(Tr(Txt::SequenceGroup));
    add.Add(ControlKind::BitButton, "bbtCapturar", "GroupBox4", {209, 68, 75, 25}, Tr(Txt::CaptureButton),
            &bbtCapturar)
        .Hint = Tr(Txt::CaptureHint);
    add.Add(ControlKind::BitButton, "bbtRemover", "GroupBox4", {209, 96, 75, 25}, Tr(Txt::RemoveButton),
            &bbtRemover);
    add.Add(ControlKind::BitButton, "bbtSubir", "GroupBox4", {209, 124, 75, 25}, Tr(Txt::UpButton),
            &bbtSubir);
    add.Add(ControlKind::BitButton, "bbtDescer", "GroupBox4", {209, 152, 75, 25}, Tr(Txt::DownButton),
            &bbtDescer);
    add.AddLabel(lblPontoX, "lblPontoX", "GroupBox4", {292, 72, 12, 13});
    add.Add(ControlKind::Edit, "edtPontoX", "GroupBox4", {336, 68, 49, 21}, "", &edtPontoX);
    add.AddLabel(lblPontoY, "lblPontoY", "GroupBox4", {292, 100, 12, 13});
    add.Add(ControlKind::Edit, "edtPontoY", "GroupBox4", {336, 96, 49, 21}, "", &edtPontoY);
    add.AddLabel(lblPontoCliques, "lblPontoCliques", "GroupBox4", {292, 128, 38, 13});
    add.Add(ControlKind::Edit, "edtPontoCliques", "GroupBox4", {336, 124, 49, 21}, "", &edtPontoCliques);
    // Under the fields it fills: a point typed in rather than picked on the screen.
    add.Add(ControlKind::BitButton, "bbtAdicionar", "GroupBox4", {292, 152, 93, 25}, Tr(Txt::AddButton),
            &bbtAdicionar);

    add.AddGroupBox("GroupBox5", "", {0, 395, 0, 52}, Tr(Txt::KeyGroup), TAlign::Top);
    add.AddLabel(lblTecla, "lblTecla", "GroupBox5", {16, 24, 110, 13});
    ControlDesc& key = add.Add(ControlKind::KeyField, "edtTecla", "GroupBox5", {130, 20, 185, 21},
                               Tr(Txt::PressKeyPrompt), &edtTecla);
    key.Hint = Tr(Txt::PressKeyHint);
    key.KeyName = [](std::uint16_t word, const KeyCharacter& character) {
        return PressKeyName(word, character);
    };

    add.AddGroupBox("GroupBox6", "", {0, 447, 0, 77}, Tr(Txt::StopGroup), TAlign::Top);
    add.AddLabel(lblPararDepois, "lblPararDepois", "GroupBox6", {16, 24, 226, 13});
    add.Add(ControlKind::Edit, "edtPararDepois", "GroupBox6", {246, 20, 49, 21}, "0", &edtPararDepois).Hint =
        Tr(Txt::StopAfterHint);
    add.AddLabel(lblSegundos, "lblSegundos", "GroupBox6", {299, 24, 86, 13});
    add.AddLabel(lblPararMovimento, "lblPararMovimento", "GroupBox6", {16, 52, 226, 13});
    add.Add(ControlKind::Edit, "edtPararMovimento", "GroupBox6", {246, 48, 49, 21}, "0", &edtPararMovimento)
        .Hint = Tr(Txt::StopOnMoveHint);
    add.AddLabel(lblPixelsMovimento, "lblPixelsMovimento", "GroupBox6", {299, 52, 86, 13});

    add.Add(ControlKind::RadioGroup, "rgIdioma", "", {0, 524, 0, 57}, Tr(Txt::LanguageGroup), &rgIdioma)
        .Align = TAlign::Top;

    add.AddGroupBox("GroupBox3", "", {0, 0, 0, 58}, Tr(Txt::ConfirmGroup), TAlign::Bottom);
    add.Add(ControlKind::BitButton, "bbtOK", "GroupBox3", {16, 24, 75, 25}, Tr(Txt::OkButton), &bbtOK)
        .Default = true;
    add.Add(ControlKind::BitButton, "bbtCancelar", "GroupBox3", {104, 24, 75, 25}, Tr(Txt::CancelarButton),
            &bbtCancelar)
        .Cancel = true;
    add.Add(ControlKind::BitButton, "bbtPerfis", "GroupBox3", {296, 24, 89, 25}, Tr(Txt::ProfilesButton),
            &bbtPerfis);
    return layout;
}
