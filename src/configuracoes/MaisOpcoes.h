#pragma once
// "Mais opções": edits the options that the settings dialog has no room for, on a twin set of option
// controls. OK hands them to the settings dialog's set, which its "Confirma" applies and saves like the
// rest; "Cancelar" drops them.
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "settings/OptionControls.h"
#include "settings/OptionRows.h"

// The options edited in "Mais opções".
inline constexpr OptionControl kMaisOpcoesControls[] = {&TOptionControls::hokMiddle,
                                                        &TOptionControls::rgCliquesPorVez,
                                                        &TOptionControls::edtVariarIntervalo,
                                                        &TOptionControls::edtVariarPosicao,
                                                        &TOptionControls::ckbSoEnquantoPressionada,
                                                        &TOptionControls::rgIdioma};

class TfrmMaisOpcoes : public TForm, public TOptionControls {
public:
    // settings: the settings dialog's option controls, which the options come from and go back to.
    TfrmMaisOpcoes(TOptionControls& settings, IDialogs& dialogs);

    FormLayout Layout() override;
    // Copies the options in from the settings dialog's set.
    void FormCreate() override;

    TLabel lblMeio, lblVariarIntervalo, lblMs, lblVariarPosicao, lblPixels;
    TButton bbtOK, bbtCancelar;

    void bbtOKClick();
    void bbtCancelarClick();

private:
    void CloseDialog();

    TOptionControls& settings_;
    IDialogs& dialogs_;
};
