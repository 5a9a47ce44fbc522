#pragma once
// The settings dialog: edits a twin of every option control, checks the input, and on confirmation
// copies the options back into the running ones (the main window's) and saves them.
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Platform.h"
#include "settings/OptionControls.h"

#include <exception>
#include <functional>

class TfrmConfiguracoes : public TForm, public TOptionControls {
public:
    // running: the option controls the program runs with; secondInstance: the slot whose key is saved.
    TfrmConfiguracoes(TOptionControls& running, TPlatform& platform, bool secondInstance);

    FormLayout Layout() override;
    // Copies the main window's options in, starting from the layout's values so that the dialog's own
    // handlers set the enabled states for every value that differs.
    void FormCreate() override;

    TLabel lblIntAv1, lblIntAv2, lblIntAv3, lblIntAv4, lblIntAv5;
    TLabel Label1, Label2, Label3;
    TButton bbtConfirma, bbtCancela, bbtMaisOpcoes;

    void RadioGroup1Click();
    void ckbReativaCliqueClick();
    void ckbBackgroundWindowClick();
    void bbtConfirmaClick();
    void bbtCancelaClick();
    // Opens "Mais opções" over the dialog, on the dialog's own option controls.
    void bbtMaisOpcoesClick();

    // The advanced-interval fields and their labels.
    void EnableAdvancedInterval(bool enabled);

    // Opens "Perfis" over `owner`, on the options the dialogs show; set by the main window.
    std::function<void(TOptionControls& shown, TForm& owner)> OpenProfiles;

private:
    void WireHotKeyFields();
    // False (after telling the user and moving the focus) when the delay fields in use hold no period.
    bool IntervalAccepted();
    // False (after telling the user and moving the focus) when a hotkey is one the other copy holds.
    bool HotKeysFreeOfOtherCopy();
    // False (after telling the user and moving the focus) when a hotkey is one of this copy's profiles'.
    bool HotKeysFreeOfProfiles();
    void CloseDialog();
    // The plain message box with the error's own text.
    void ShowMessageOf(const std::exception_ptr& failure);
    IDialogs& Dialogs();

    TOptionControls& running_;
    TPlatform& platform_;
    const bool secondInstance_;
};
