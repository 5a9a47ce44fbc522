#include "principal/Principal.h"

TfrmPrincipal::TfrmPrincipal(TPlatform& platform)
    : Timer1(platform.timers), Timer2(platform.timers), platform_(platform) {
    RadioGroup1.OnClick = [this] { RadioGroup1Click(); };
    ckbIniciaWindows.OnClick = [this] { ckbIniciaWindowsClick(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer2.OnTimer = [this] { Timer2Timer(); };
    bbtConfiguracoes.OnClick = [this] { bbtConfiguracoesClick(); };
    bbtSair.OnClick = [this] { bbtSairClick(); };
    bbtSobre.OnClick = [this] { bbtSobreClick(); };
    lblStatus.SetCaption(" Status: cliques desativados");
}

TfrmPrincipal::~TfrmPrincipal() = default;

FormLayout TfrmPrincipal::Layout() {
    FormLayout layout;
    layout.Caption = "Brookvane Tapwick";
    layout.ClientWidth = 288;
    layout.ClientHeight = 142;
    return layout;
}

void TfrmPrincipal::FormClose() {}
void TfrmPrincipal::FormDestroy() {}
bool TfrmPrincipal::WndProc(std::uint32_t, std::uintptr_t, std::intptr_t) { return false; }
bool TfrmPrincipal::WMSysCommand(std::uint32_t) { return false; }
void TfrmPrincipal::WMTrayIcon(std::uint32_t) {}
void TfrmPrincipal::TaskbarCreated() {}
void TfrmPrincipal::MinimizeToTray() {}
void TfrmPrincipal::RemoveTrayIcon() {}
void TfrmPrincipal::SetTrayIconMode(std::int16_t) {}
void TfrmPrincipal::Restaurar1Click() {}
void TfrmPrincipal::Fechar1Click() {}
void TfrmPrincipal::bbtConfiguracoesClick() {}
void TfrmPrincipal::bbtSairClick() {}
void TfrmPrincipal::bbtSobreClick() {}
