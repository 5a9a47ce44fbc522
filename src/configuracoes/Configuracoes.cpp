#include "configuracoes/Configuracoes.h"

#include "principal/Principal.h"

TfrmConfiguracoes::TfrmConfiguracoes(TfrmPrincipal& owner) : owner_(owner) {
    bbtConfirma.OnClick = [this] { bbtConfirmaClick(); };
    bbtCancela.OnClick = [this] { bbtCancelaClick(); };
}

FormLayout TfrmConfiguracoes::Layout() {
    FormLayout layout;
    layout.Caption = "Configurações";
    layout.OuterWidth = 647;
    layout.OuterHeight = 389;
    layout.Sizable = true;
    return layout;
}

void TfrmConfiguracoes::FormCreate() {}
void TfrmConfiguracoes::FormClose() {}
void TfrmConfiguracoes::bbtConfirmaClick() {}
void TfrmConfiguracoes::bbtCancelaClick() {}
