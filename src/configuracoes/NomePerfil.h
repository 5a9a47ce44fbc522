#pragma once
// Asks a profile's name: a field with the name, "OK" and "Cancelar".
#include "platform/Form.h"

#include <optional>
#include <string>

class TfrmNomePerfil : public TForm {
public:
    explicit TfrmNomePerfil(const std::string& name);

    FormLayout Layout() override;

    TLabel lblNome;
    TEdit edtNome;
    TButton bbtOK, bbtCancelar;

    // The name given with "OK"; nothing when the dialog closed otherwise.
    const std::optional<std::string>& Chosen() const { return chosen_; }

private:
    void CloseDialog();
    std::optional<std::string> chosen_;
};
