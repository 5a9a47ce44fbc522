// The window of "Mais opções": group boxes stacked from the top, the buttons at the bottom. Groups added
// later stack under the last one, and the form grows by their height.
#include "configuracoes/MaisOpcoes.h"
#include "platform/LayoutBuilder.h"

FormLayout TfrmMaisOpcoes::Layout() {
    FormLayout layout;
    layout.Caption = "Mais opções";
    layout.ClientWidth = 401;
    layout.ClientHeight = 244;
    layout.MinimizeBox = false;
    LayoutBuilder add(layout);

    add.AddGroupBox("GroupBox1", "", {0, 0, 0, 81}, "  Teclas de Atalho  ", TAlign::Top);
    add.Add(ControlKind::HotKey, "hokMiddle", "GroupBox1", {16, 24, 60, 19}, "", &hokMiddle).Hint =
        "Inicia os cliques com o botão do meio. Backspace ou Delete = Sem tecla";
    add.AddLabel(lblMeio, "lblMeio", "GroupBox1", {80, 27, 72, 13});
    add.Add(ControlKind::CheckBox, "ckbSoEnquantoPressionada", "GroupBox1", {16, 52, 369, 17},
            "Clicar só enquanto a tecla de atalho estiver pressionada", &ckbSoEnquantoPressionada)
        .Hint = "Os cliques começam quando a tecla de atalho é pressionada e param quando ela é solta.";

    add.AddGroupBox("GroupBox2", "", {0, 81, 0, 105}, "  Cliques  ", TAlign::Top);
    add.Add(ControlKind::RadioGroup, "rgCliquesPorVez", "GroupBox2", {16, 20, 129, 73},
            "  Cliques a cada vez  ", &rgCliquesPorVez)
        .Hint = "Quantos cliques seguidos são dados a cada vez: um (Simples), dois (Duplo) ou três (Triplo).";
    add.AddLabel(lblVariarIntervalo, "lblVariarIntervalo", "GroupBox2", {160, 32, 132, 13});
    add.Add(ControlKind::Edit, "edtVariarIntervalo", "GroupBox2", {296, 28, 41, 21}, "0", &edtVariarIntervalo)
        .Hint = "Cada clique vem até esse tanto de milissegundos antes ou depois do seu horário; o intervalo "
                "médio não muda. \"0\" = Sem variação";
    add.AddLabel(lblMs, "lblMs", "GroupBox2", {341, 32, 14, 13});
    add.AddLabel(lblVariarPosicao, "lblVariarPosicao", "GroupBox2", {160, 64, 132, 13});
    add.Add(ControlKind::Edit, "edtVariarPosicao", "GroupBox2", {296, 60, 41, 21}, "0", &edtVariarPosicao)
        .Hint =
        "Cada clique cai num ponto ao acaso a até esse tanto de pixels do ponto de clique; o ponteiro "
        "volta pro lugar. \"0\" = Sem variação";
    add.AddLabel(lblPixels, "lblPixels", "GroupBox2", {341, 64, 28, 13});

    add.AddGroupBox("GroupBox3", "", {0, 0, 0, 58}, "  Confirma alterações  ", TAlign::Bottom);
    add.Add(ControlKind::BitButton, "bbtOK", "GroupBox3", {16, 24, 75, 25}, "OK", &bbtOK);
    add.Add(ControlKind::BitButton, "bbtCancelar", "GroupBox3", {104, 24, 75, 25}, "Cancelar", &bbtCancelar);
    return layout;
}
