#pragma once
// The settings dialog: edits a twin of every option control, checks the input, and on confirmation
// copies the options back into the main window and saves them.
#include "platform/Form.h"
#include "settings/OptionControls.h"

class TfrmPrincipal;

class TfrmConfiguracoes : public TForm, public TOptionControls {
public:
    explicit TfrmConfiguracoes(TfrmPrincipal& owner);

    FormLayout Layout() override;
    void FormCreate() override;
    void FormClose() override;

    TButton bbtConfirma, bbtCancela;

    void bbtConfirmaClick();
    void bbtCancelaClick();

private:
    TfrmPrincipal& owner_;
};
