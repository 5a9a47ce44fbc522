#include "configuracoes/Configuracoes.h"

#include "configuracoes/CopyOptions.h"
#include "configuracoes/MaisOpcoes.h"
#include "configuracoes/NumberFields.h"
#include "platform/Convert.h"
#include "settings/Periods.h"
#include "settings/SaveOptions.h"
#include "settings/Texts.h"

#include <cstdint>
#include <exception>
#include <string>

TfrmConfiguracoes::TfrmConfiguracoes(TOptionControls& running, TPlatform& platform, bool secondInstance)
    : running_(running), platform_(platform), secondInstance_(secondInstance) {
    lblIntAv1.SetCaption(Tr(Txt::AdvancedInterval));
    lblIntAv2.SetCaption(Tr(Txt::Hours));
    lblIntAv3.SetCaption(Tr(Txt::Minutes));
    lblIntAv4.SetCaption(Tr(Txt::Seconds));
    lblIntAv5.SetCaption(Tr(Txt::Milliseconds));
    Label1.SetCaption(Tr(Txt::LeftClick));
    Label2.SetCaption(Tr(Txt::RightClick));
    Label3.SetCaption(Tr(Txt::StopClicks));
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
        Dialogs().ShowMessage(Tr(Txt::FillAdvancedInterval));
        edtDelayHoras.SetFocus();
        return false;
    }
    if (advanced && period < MinClickPeriodMs) {
        Dialogs().ShowMessage(Tr(Txt::MinClickPeriod));
        edtDelayMiliSegundos.SetText(IntToStr(MinClickPeriodMs));
        edtDelayMiliSegundos.SetFocus();
        return false;
    }
    // A double or triple click needs a longer period, which a run would refuse at its start: refused here,
    // where the user can mend it.
    const int clicks = ClicksPerEvent(*this);
    if (advanced && period < LeastClickPeriodMs(clicks)) {
        Dialogs().ShowMessage(
            Tr(clicks == 2 ? Txt::DoubleClickPeriodTooShort : Txt::TripleClickPeriodTooShort,
               std::to_string(LeastClickPeriodMs(clicks))));
        edtDelayMiliSegundos.SetFocus();
        return false;
    }
    return true;
}

void TfrmConfiguracoes::bbtConfirmaClick() {
    if (!IntervalAccepted() || !HotKeysFreeOfOtherCopy() || !HotKeysFreeOfProfiles())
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
    more.OpenProfiles = OpenProfiles;
    more.FormCreate();
    Dialogs().ShowModal(more, *this);
}

void TfrmConfiguracoes::CloseDialog() {
    if (HasWindow())
        Window().Close();
}
