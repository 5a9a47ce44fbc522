// The handlers that keep the interval and pointer options enabled or disabled as the mode requires.
#include "configuracoes/Configuracoes.h"

void TfrmConfiguracoes::EnableAdvancedInterval(bool enabled) {
    lblIntAv1.SetEnabled(enabled);
    lblIntAv2.SetEnabled(enabled);
    lblIntAv3.SetEnabled(enabled);
    lblIntAv4.SetEnabled(enabled);
    lblIntAv5.SetEnabled(enabled);
    edtDelayHoras.SetEnabled(enabled);
    edtDelayMinutos.SetEnabled(enabled);
    edtDelaySegundos.SetEnabled(enabled);
    edtDelayMiliSegundos.SetEnabled(enabled);
}

void TfrmConfiguracoes::RadioGroup1Click() {
    EnableAdvancedInterval(false);
    ckbReativaClique.SetEnabled(false);
    ckbReativaClique.SetChecked(false);
    switch (RadioGroup1.ItemIndex()) {
    case IntervalMode::Hold:
        ckbReativaClique.SetEnabled(true);
        break;
    case IntervalMode::Advanced:
        EnableAdvancedInterval(true);
        break;
    default:
        break;
    }
}

void TfrmConfiguracoes::ckbReativaCliqueClick() {
    EnableAdvancedInterval(ckbReativaClique.Checked());
    for (TEdit* delay : {&edtDelayHoras, &edtDelayMinutos, &edtDelaySegundos, &edtDelayMiliSegundos})
        delay->SetText("0");
    // The re-press period is made of hours, minutes and seconds alone.
    edtDelayMiliSegundos.SetEnabled(false);
    lblIntAv5.SetEnabled(false);
}

// Background clicks go to the window locked at the first click, so the click point cannot follow the
// pointer.
void TfrmConfiguracoes::ckbBackgroundWindowClick() {
    if (ckbBackgroundWindow.Checked()) {
        ckbFixaPonteiro.SetChecked(true);
        ckbFixaPonteiro.SetEnabled(false);
    } else {
        ckbFixaPonteiro.SetEnabled(true);
        ckbFixaPonteiro.SetChecked(false);
    }
}
