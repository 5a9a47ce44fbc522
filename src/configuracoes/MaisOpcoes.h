#pragma once
// "Mais opções": edits the options that the settings dialog has no room for, on a twin set of option
// controls. OK hands them to the settings dialog's set, which its "Confirma" applies and saves like the
// rest; "Cancelar" drops them.
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "settings/OptionControls.h"

#include <cstdint>
#include <functional>
#include <vector>

struct NumberRule;

class TfrmMaisOpcoes : public TForm, public TOptionControls {
public:
    // settings: the settings dialog's option controls, which the options come from and go back to.
    TfrmMaisOpcoes(TOptionControls& settings, IDialogs& dialogs);

    FormLayout Layout() override;
    // Copies the options in from the settings dialog's set.
    void FormCreate() override;

    TLabel lblMeio, lblVariarIntervalo, lblMs, lblVariarPosicao, lblPixels;
    TLabel lblKey, lblTecla, lblPararDepois, lblSegundos, lblPararMovimento, lblPixelsMovimento;
    TButton bbtOK, bbtCancelar;
    // The list's buttons, and the fields that edit its selected row.
    TButton bbtCapturar, bbtAdicionar, bbtRemover, bbtSubir, bbtDescer;
    TLabel lblPontoX, lblPontoY, lblPontoCliques;
    TEdit edtPontoX, edtPontoY, edtPontoCliques;

    void bbtOKClick();
    void bbtCancelarClick();
    // Adds the point the user picks on the screen after the selected row (or at the end), and selects it.
    void bbtCapturarClick();
    // Adds the point (0, 0) with one click after the selected row (or at the end), selects it and puts the
    // focus in its X, for a point typed rather than picked.
    void bbtAdicionarClick();
    void bbtRemoverClick();
    void bbtSubirClick();
    void bbtDescerClick();

    // "Perfis..." opens "Perfis" through this, on the options both dialogs show; a profile applied there
    // becomes theirs.
    TButton bbtPerfis;
    std::function<void(TOptionControls& shown, TForm& owner)> OpenProfiles;
    void bbtPerfisClick();

private:
    void CloseDialog();
    void WirePointList();
    // The list's own keys: Delete removes the selected row, Ctrl+Up and Ctrl+Down move it.
    void lvPontosKey(TListKey key);
    // Clicks `button` when it can act; a button that this leaves disabled hands the focus to the list.
    void ClickRowButton(TButton& button, void (TfrmMaisOpcoes::*action)());
    // Inserts `point` after the selected row (or at the end) and selects it; false (and told) when the
    // list is full.
    bool InsertPoint(TListPoint point);
    // Sets `part` of the selected row to the number in `field`, when it holds one that `rule` takes.
    void EditSelectedPoint(std::int32_t TListPoint::*part, const TEdit& field, const NumberRule& rule);
    // Makes the points the list's and selects row `index`, then shows that row in the fields.
    void ShowPoints(std::vector<TListPoint> points, int index);
    // The fields show the selected row, or nothing (and are disabled) when no row is selected; the
    // buttons are enabled where they can act.
    void ShowSelectedPoint();

    TOptionControls& settings_;
    IDialogs& dialogs_;
};
