// The window of "Mais opções": group boxes stacked from the top, the buttons at the bottom. Groups added
// later stack under the last one, and the form grows by their height.
#include "configuracoes/MaisOpcoes.h"
#include "platform/LayoutBuilder.h"

FormLayout TfrmMaisOpcoes::Layout() {
    FormLayout layout;
    layout.Caption = "Mais opções";
    layout.ClientWidth = 401;
    layout.ClientHeight = 433;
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

    add.AddGroupBox("GroupBox4", "", {0, 186, 0, 189}, "  Sequência de pontos  ", TAlign::Top);
    add.Add(ControlKind::CheckBox, "ckbSequencia", "GroupBox4", {16, 24, 369, 17},
            "Clicar em sequência nos pontos da lista", &ckbSequencia)
        .Hint = "Cada clique vai para o ponto seguinte da lista, em vez do ponto de clique.";
    add.Add(ControlKind::CheckBox, "ckbPontosNaJanela", "GroupBox4", {16, 44, 169, 17},
            "Pontos relativos à janela", &ckbPontosNaJanela)
        .Hint = "Os pontos ficam na área da janela que está sob o ponteiro quando os cliques começam, e a "
                "acompanham quando ela se move.";
    add.Add(ControlKind::CheckBox, "ckbPararNoFim", "GroupBox4", {200, 44, 169, 17}, "Parar no fim da lista",
            &ckbPararNoFim)
        .Hint = "Os cliques param depois do último ponto, em vez de recomeçar pelo primeiro.";
    ControlDesc& list =
        add.Add(ControlKind::PointList, "lvPontos", "GroupBox4", {16, 68, 185, 109}, "", &lvPontos);
    list.Columns = {{"X", 52}, {"Y", 52}, {"Cliques", 60}}; // room left for a vertical scroll bar
    list.Hint = "Os pontos, na ordem dos cliques. \"Cliques\" = quantas vezes cada ponto é clicado antes do "
                "seguinte.";
    add.Add(ControlKind::BitButton, "bbtCapturar", "GroupBox4", {209, 68, 75, 25}, "Capturar", &bbtCapturar)
        .Hint =
        "Esconde as opções: clique no ponto da tela a acrescentar depois do ponto selecionado, ou tecle "
        "Esc para desistir.";
    add.Add(ControlKind::BitButton, "bbtRemover", "GroupBox4", {209, 96, 75, 25}, "Remover", &bbtRemover);
    add.Add(ControlKind::BitButton, "bbtSubir", "GroupBox4", {209, 124, 75, 25}, "Subir", &bbtSubir);
    add.Add(ControlKind::BitButton, "bbtDescer", "GroupBox4", {209, 152, 75, 25}, "Descer", &bbtDescer);
    add.AddLabel(lblPontoX, "lblPontoX", "GroupBox4", {292, 72, 12, 13});
    add.Add(ControlKind::Edit, "edtPontoX", "GroupBox4", {336, 68, 49, 21}, "", &edtPontoX);
    add.AddLabel(lblPontoY, "lblPontoY", "GroupBox4", {292, 100, 12, 13});
    add.Add(ControlKind::Edit, "edtPontoY", "GroupBox4", {336, 96, 49, 21}, "", &edtPontoY);
    add.AddLabel(lblPontoCliques, "lblPontoCliques", "GroupBox4", {292, 128, 38, 13});
    add.Add(ControlKind::Edit, "edtPontoCliques", "GroupBox4", {336, 124, 49, 21}, "", &edtPontoCliques);

    add.AddGroupBox("GroupBox3", "", {0, 0, 0, 58}, "  Confirma alterações  ", TAlign::Bottom);
    add.Add(ControlKind::BitButton, "bbtOK", "GroupBox3", {16, 24, 75, 25}, "OK", &bbtOK);
    add.Add(ControlKind::BitButton, "bbtCancelar", "GroupBox3", {104, 24, 75, 25}, "Cancelar", &bbtCancelar);
    return layout;
}
