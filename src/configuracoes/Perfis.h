#pragma once
// "Perfis", opened from "Mais opções": the library of profiles. "Salvar como..." saves the options the
// dialogs show; "Aplicar" makes the selected profile the running copy's and the dialogs' options;
// "Renomear...", "Excluir", "Exportar..." and "Importar..." keep the library; "Atalho do perfil" is the
// selected profile's hotkey in this copy. Each acts at once: the library is shared by both copies.
#include "platform/Form.h"
#include "platform/Platform.h"
#include "settings/OptionControls.h"
#include "settings/ProfileStore.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TfrmPerfis : public TForm {
public:
    // shown: the options as the dialogs show them; apply: makes a profile the running copy's.
    TfrmPerfis(TOptionControls& shown, TPlatform& platform, bool secondInstance,
               std::function<void(const ProfileEntry&)> apply);

    FormLayout Layout() override;
    // Lists the profiles.
    void FormCreate() override;

    TLabel lblPerfis;
    TListBox lbPerfis;
    TButton bbtSalvarComo, bbtAplicar, bbtRenomear, bbtExcluir, bbtExportar, bbtImportar;
    TLabel lblAtalho;
    THotKey hokPerfil;
    TButton bbtFechar;

    void bbtSalvarComoClick();
    void bbtAplicarClick();
    void bbtRenomearClick();
    void bbtExcluirClick();
    void bbtExportarClick();
    void bbtImportarClick();
    void hokPerfilChange();

private:
    // Lists the profiles again and selects the one of that name, if any.
    void ShowProfiles(const std::string& select);
    // The buttons that act on a selected profile, and its hotkey.
    void ShowSelection();
    [[nodiscard]] const ProfileEntry* Selected() const;
    [[nodiscard]] std::optional<std::string> AskName(const std::string& name);
    // Saves under the name, asking first whether to replace a profile of that name.
    void SaveAs(const std::string& name, const TOptionControls& options);
    // Runs a step, telling its error in the plain message box.
    template <class F> void Told(F&& step);

    TOptionControls& shown_;
    TPlatform& platform_;
    const bool secondInstance_;
    std::function<void(const ProfileEntry&)> apply_;
    std::vector<ProfileEntry> profiles_;
};
