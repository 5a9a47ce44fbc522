// The main window's construction: its fixed captions and its controls' events.
#include "principal/Principal.h"

TfrmPrincipal::TfrmPrincipal(TPlatform& platform)
    : Timer1(platform.timers), Timer2(platform.timers), Timer3(platform.timers), platform_(platform) {
    RadioGroup1.OnClick = [this] { RadioGroup1Click(); };
    ckbIniciaWindows.OnClick = [this] { ckbIniciaWindowsClick(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer2.OnTimer = [this] { Timer2Timer(); };
    Timer3.OnTimer = [this] { Timer3Timer(); };
    bbtConfiguracoes.OnClick = [this] { bbtConfiguracoesClick(); };
    bbtSair.OnClick = [this] { bbtSairClick(); };
    bbtSobre.OnClick = [this] { bbtSobreClick(); };

    Label5.SetCaption("Brookvane Tapwick vs 2.0.1");
    Label1.SetCaption("Clique Esquerdo");
    Label2.SetCaption("Clique Direito");
    Label3.SetCaption("Cancela Cliques");
    lblStatus.SetCaption(" Status: cliques desativados");
    // The main window only shows the shortcuts; the settings dialog edits them.
    for (THotKey* field : {&hokLeft, &hokRight, &hokCancel})
        field->SetEnabled(false);
}

TfrmPrincipal::~TfrmPrincipal() = default;
