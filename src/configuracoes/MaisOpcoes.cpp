#include "configuracoes/MaisOpcoes.h"

#include "configuracoes/HotKeyRule.h"
#include "configuracoes/NumberFields.h"
#include "platform/Convert.h"
#include "settings/Texts.h"

#include <algorithm>
#include <iterator>

namespace {

void CopyMaisOpcoes(const TOptionControls& from, TOptionControls& to) {
    for (const OptionRow& row : kOptionRows)
        if (std::find(std::begin(kMaisOpcoesControls), std::end(kMaisOpcoesControls), row.control) !=
            std::end(kMaisOpcoesControls))
            CopyOption(row, from, to);
}

} // namespace

TfrmMaisOpcoes::TfrmMaisOpcoes(TOptionControls& settings, IDialogs& dialogs)
    : settings_(settings), dialogs_(dialogs) {
    lblMeio.SetCaption(Tr(Txt::MiddleClick));
    lblVariarIntervalo.SetCaption(Tr(Txt::VaryInterval));
    lblMs.SetCaption(Tr(Txt::Ms));
    lblVariarPosicao.SetCaption(Tr(Txt::VaryPosition));
    lblPixels.SetCaption(Tr(Txt::Pixels));
    lblKey.SetCaption(Tr(Txt::KeyHotKey));
    lblTecla.SetCaption(Tr(Txt::PressKeyLabel));
    lblPararDepois.SetCaption(Tr(Txt::StopAfter));
    lblSegundos.SetCaption(Tr(Txt::Seconds));
    lblPararMovimento.SetCaption(Tr(Txt::StopOnMove));
    lblPixelsMovimento.SetCaption(Tr(Txt::Pixels));
    lblPontoX.SetCaption(Tr(Txt::PointX));
    lblPontoY.SetCaption(Tr(Txt::PointY));
    lblPontoCliques.SetCaption(Tr(Txt::PointClicks));

    WireNumberFields(*this, dialogs_);
    // The other hotkeys are the settings dialog's, as they stand there now.
    for (THotKey TOptionControls::*field : {&TOptionControls::hokMiddle, &TOptionControls::hokKey})
        (this->*field).OnChange = [this, field] {
            CheckHotKey(field, *this, settings_, settings_, dialogs_);
        };
    bbtOK.OnClick = [this] { bbtOKClick(); };
    bbtCancelar.OnClick = [this] { bbtCancelarClick(); };
    WirePointList();
    ShowSelectedPoint();
}

void TfrmMaisOpcoes::FormCreate() {
    CopyMaisOpcoes(settings_, *this);
    ShowSelectedPoint();
}

void TfrmMaisOpcoes::bbtOKClick() {
    // An empty field is "0". A pasted text that is not a number raises the conversion error here, before
    // anything is handed back, and the dialog stays open; a pasted negative number is taken as "0".
    for (TEdit* field : {&edtVariarIntervalo, &edtVariarPosicao, &edtPararDepois, &edtPararMovimento}) {
        if (field->Text().empty() || StrToInt(field->Text()) < 0)
            field->SetText("0");
    }
    CopyMaisOpcoes(*this, settings_);
    CloseDialog();
}

void TfrmMaisOpcoes::bbtCancelarClick() {
    CloseDialog();
}

void TfrmMaisOpcoes::CloseDialog() {
    if (HasWindow())
        Window().Close();
}
