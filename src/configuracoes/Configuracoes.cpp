#include "configuracoes/Configuracoes.h"

#include "configuracoes/CopyOptions.h"
#include "configuracoes/MaisOpcoes.h"
#include "configuracoes/NumberFields.h"
#include "platform/Convert.h"
#include "settings/Periods.h"
#include "settings/SaveOptions.h"

#include <cstdint>
#include <exception>

TfrmConfiguracoes::TfrmConfiguracoes(TOptionControls& running, TPlatform& platform, bool secondInstance)
    : running_(running), platform_(platform), secondInstance_(secondInstance) {
    lblIntAv1.SetCaption("Intervalo Avançado:");
    lblIntAv2.SetCaption("horas");
    lblIntAv3.SetCaption("minutos");
    lblIntAv4.SetCaption("segundos");
    lblIntAv5.SetCaption("mili segundos");
    Label1.SetCaption("Clique Esquerdo");
    Label2.SetCaption("Clique Direito");
    Label3.SetCaption("Cancela Cliques");
    ckbReativaClique.SetEnabled(false);
    EnableAdvancedInterval(false);

    RadioGroup1.OnClick = [this] { RadioGroup1Click(); };
    ckbReativaClique.OnClick = [this] { ckbReativaCliqueClick(); };
    ckbBackgroundWindow.OnClick = [this] { ckbBackgroundWindowClick(); };
    WireNumberFields(*this, Dialogs());
    WireHotKeyFields();
    bbtConfirma.OnClick = [this] { bbtConfirmaClick(); };
    bbtCancela.OnClick = [this] { bbtCancelaClick(); };
    bbtMaisOpcoes.OnClick = [this] { bbtMaisOpcoesClick(); };
}

IDialogs& TfrmConfiguracoes::Dialogs() {
    return platform_.dialogs;
}

void TfrmConfiguracoes::FormCreate() {
    try {
        if (const std::exception_ptr entryFailure = CopyOptionControls(running_, *this))
            ShowMessageOf(entryFailure);
    } catch (const std::exception& e) {
        Dialogs().ShowMessage(e.what());
    }
}

void TfrmConfiguracoes::ShowMessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Dialogs().ShowMessage(e.what());
    }
}

bool TfrmConfiguracoes::IntervalAccepted() {
    const int mode = RadioGroup1.ItemIndex();
    const bool advanced = mode == IntervalMode::Advanced;
    if (!advanced && !(mode == IntervalMode::Hold && ckbReativaClique.Checked()))
        return true;
    // The fields hold digits only, so a period of 0 means every field is 0, and one below the minimum
    // can only be made of milliseconds.
    const std::int64_t period = AdvancedPeriodMs(*this);
    if (period == 0) {
        Dialogs().ShowMessage("Preencha ao menos um Intervalo Avançado!");
        edtDelayHoras.SetFocus();
        return false;
    }
    if (advanced && period < MinClickPeriodMs) {
        Dialogs().ShowMessage("Valor mínimo disponivel é 20 ms!");
        edtDelayMiliSegundos.SetText(IntToStr(MinClickPeriodMs));
        edtDelayMiliSegundos.SetFocus();
        return false;
    }
    return true;
}

void TfrmConfiguracoes::bbtConfirmaClick() {
    if (!IntervalAccepted())
        return;
    std::exception_ptr entryFailure;
    try {
        entryFailure = CopyOptionControls(*this, running_);
        SaveOptions(platform_.registry, *this, secondInstance_);
    } catch (const std::exception& e) {
        Dialogs().ShowMessage(e.what());
    }
    // The start-with-Windows entry's failure costs the confirmation nothing else: it is told after the save.
    if (entryFailure)
        ShowMessageOf(entryFailure);
    CloseDialog();
}

void TfrmConfiguracoes::bbtCancelaClick() {
    CloseDialog();
}

void TfrmConfiguracoes::bbtMaisOpcoesClick() {
    TfrmMaisOpcoes more(*this, Dialogs());
    more.FormCreate();
    Dialogs().ShowModal(more, *this);
}

void TfrmConfiguracoes::CloseDialog() {
    if (HasWindow())
        Window().Close();
}
