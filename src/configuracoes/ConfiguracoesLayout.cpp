// The dialog's window: four group boxes stacked from top to bottom, and the controls inside them.
#include "configuracoes/Configuracoes.h"
#include "platform/LayoutBuilder.h"
#include "settings/Texts.h"

FormLayout TfrmConfiguracoes::Layout() {
    FormLayout layout;
    layout.Caption = Tr(Txt::SettingsCaption);
    layout.OuterWidth = 647;
    layout.OuterHeight = 389;
    layout.Sizable = true;
    layout.MaximizeBox = true;
    LayoutBuilder add(layout);

    add.AddGroupBox("GroupBox1", "", {0, 0, 0, 73}, Tr(Txt::GeneralGroup), TAlign::Top);
    add.Add(ControlKind::CheckBox, "ckbEsconder", "GroupBox1", {16, 32, 137, 17}, Tr(Txt::HideOnRun),
            &ckbEsconder);
    add.Add(ControlKind::CheckBox, "ckbExibir", "GroupBox1", {176, 32, 137, 17}, Tr(Txt::ShowOnStop),
            &ckbExibir);
    add.Add(ControlKind::CheckBox, "ckbIniciaWindows", "GroupBox1", {336, 32, 137, 17},
            Tr(Txt::StartWithWindows), &ckbIniciaWindows);

    add.AddGroupBox("GroupBox2", "", {0, 73, 0, 160}, Tr(Txt::MouseGroup), TAlign::Top);
    add.Add(ControlKind::CheckBox, "ckbBackgroundWindow", "GroupBox2", {16, 24, 129, 17}, Tr(Txt::Background),
            &ckbBackgroundWindow)
        .Hint = Tr(Txt::BackgroundHint);
    add.Add(ControlKind::RadioGroup, "RadioGroup1", "GroupBox2", {16, 48, 201, 97}, Tr(Txt::IntervalGroup),
            &RadioGroup1);
    add.Add(ControlKind::CheckBox, "ckbFixaPonteiro", "GroupBox2", {224, 56, 153, 17}, Tr(Txt::FixedPointer),
            &ckbFixaPonteiro)
        .Hint = Tr(Txt::FixedPointerHint);
    add.Add(ControlKind::CheckBox, "ckbReativaClique", "GroupBox2", {224, 80, 201, 17}, Tr(Txt::Repress),
            &ckbReativaClique)
        .Hint = Tr(Txt::RepressHint);
    // Each delay field's unit stands on its right: its name is the interval's and its unit.
    const auto delayName = [&](const TLabel& unit) { return lblIntAv1.Caption() + " " + unit.Caption(); };
    add.AddLabel(lblIntAv1, "lblIntAv1", "GroupBox2", {224, 104, 96, 13});
    add.Add(ControlKind::Edit, "edtDelayHoras", "GroupBox2", {224, 120, 33, 21}, "0", &edtDelayHoras)
        .AccessibleName = delayName(lblIntAv2);
    add.AddLabel(lblIntAv2, "lblIntAv2", "GroupBox2", {259, 128, 26, 13});
    add.Add(ControlKind::Edit, "edtDelayMinutos", "GroupBox2", {296, 120, 33, 21}, "0", &edtDelayMinutos)
        .AccessibleName = delayName(lblIntAv3);
    add.AddLabel(lblIntAv3, "lblIntAv3", "GroupBox2", {331, 128, 36, 13});
    add.Add(ControlKind::Edit, "edtDelaySegundos", "GroupBox2", {376, 120, 33, 21}, "0", &edtDelaySegundos)
        .AccessibleName = delayName(lblIntAv4);
    add.AddLabel(lblIntAv4, "lblIntAv4", "GroupBox2", {411, 128, 46, 13});
    add.Add(ControlKind::Edit, "edtDelayMiliSegundos", "GroupBox2", {472, 120, 33, 21}, "0",
            &edtDelayMiliSegundos)
        .AccessibleName = delayName(lblIntAv5);
    add.AddLabel(lblIntAv5, "lblIntAv5", "GroupBox2", {507, 128, 63, 13});
    add.AddGroupBox("GroupBox5", "GroupBox2", {472, 48, 105, 57}, Tr(Txt::LimitGroup));
    ControlDesc& limit =
        add.Add(ControlKind::Edit, "edtLimiteCliques", "GroupBox5", {16, 24, 65, 21}, "0", &edtLimiteCliques);
    limit.Hint = Tr(Txt::LimitHint);
    limit.AccessibleName = Unpadded(Tr(Txt::LimitGroup));

    add.AddGroupBox("GroupBox3", "", {0, 233, 0, 64}, Tr(Txt::HotKeysGroup), TAlign::Top);
    // Each label stands right of its field and is made just before it.
    add.AddLabel(Label1, "Label1", "GroupBox3", {80, 35, 77, 13});
    add.Add(ControlKind::HotKey, "hokLeft", "GroupBox3", {16, 32, 60, 19}, "", &hokLeft);
    add.AddLabel(Label2, "Label2", "GroupBox3", {240, 35, 62, 13});
    add.Add(ControlKind::HotKey, "hokRight", "GroupBox3", {176, 32, 60, 19}, "", &hokRight);
    add.AddLabel(Label3, "Label3", "GroupBox3", {400, 35, 76, 13});
    add.Add(ControlKind::HotKey, "hokCancel", "GroupBox3", {336, 32, 60, 19}, "", &hokCancel);

    add.AddGroupBox("GroupBox4", "", {0, 0, 0, 58}, Tr(Txt::ConfirmGroup), TAlign::Bottom);
    ControlDesc& confirma = add.Add(ControlKind::BitButton, "bbtConfirma", "GroupBox4", {16, 24, 75, 25},
                                    Tr(Txt::ConfirmButton), &bbtConfirma);
    confirma.Glyph = "BTNCONFIRMA";
    confirma.Default = true;
    ControlDesc& cancela = add.Add(ControlKind::BitButton, "bbtCancela", "GroupBox4", {104, 24, 75, 25},
                                   Tr(Txt::CancelButton), &bbtCancela);
    cancela.Glyph = "BTNCANCELA";
    cancela.Cancel = true;
    // At the box's right end, the dialog's width less the border, the box's margin and the button.
    add.Add(ControlKind::BitButton, "bbtMaisOpcoes", "GroupBox4", {540, 24, 75, 25},
            Tr(Txt::MoreOptionsButton), &bbtMaisOpcoes);
    return layout;
}
