#include "configuracoes/MaisOpcoes.h"

#include "configuracoes/HotKeyRule.h"
#include "configuracoes/NumberFields.h"
#include "platform/Convert.h"
#include "settings/OptionRows.h"
#include "settings/ProfileValues.h"
#include "settings/Texts.h"

#include <variant>

namespace {

void CopyMaisOpcoes(const TOptionControls& from, TOptionControls& to) {
    for (const OptionRow& row : kOptionRows)
        if (row.editedIn == EditedIn::MaisOpcoes)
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
    for (const OptionRow& row : kOptionRows) {
        const auto* field = std::get_if<THotKey TOptionControls::*>(&row.control);
        if (row.editedIn != EditedIn::MaisOpcoes || !field)
            continue;
        (this->**field).OnChange = [this, field = *field] {
            CheckHotKey(field, *this, settings_, settings_, dialogs_);
        };
    }
    bbtOK.OnClick = [this] { bbtOKClick(); };
    bbtCancelar.OnClick = [this] { bbtCancelarClick(); };
    bbtPerfis.OnClick = [this] { bbtPerfisClick(); };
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
    for (const OptionRow& row : kOptionRows) {
        if (row.editedIn != EditedIn::MaisOpcoes || !row.numberRule)
            continue;
        TEdit& field = NumberField(row, *this);
        if (field.Text().empty() || StrToInt(field.Text()) < 0)
            field.SetText("0");
    }
    CopyMaisOpcoes(*this, settings_);
    CloseDialog();
}

void TfrmMaisOpcoes::bbtCancelarClick() {
    CloseDialog();
}

void TfrmMaisOpcoes::bbtPerfisClick() {
    if (!OpenProfiles)
        return;
    TOptionControls shown;
    for (const OptionRow& row : kOptionRows)
        CopyOption(row, settings_, shown);
    CopyMaisOpcoes(*this, shown);
    OpenProfiles(shown, *this);
    CopyProfileOptions(shown, *this);
    CopyProfileOptions(shown, settings_);
}

void TfrmMaisOpcoes::CloseDialog() {
    if (HasWindow())
        Window().Close();
}
