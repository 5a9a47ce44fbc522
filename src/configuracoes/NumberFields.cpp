// The number fields: only digits can be typed, a number above the field's maximum is replaced at
// once, and a field left empty becomes "0".
#include "configuracoes/Configuracoes.h"
#include "platform/Convert.h"
#include "settings/OptionRows.h"

namespace {
constexpr char kBackspace = 8;
} // namespace

void TfrmConfiguracoes::WireNumberFields() {
    for (const OptionRow& row : kOptionRows) {
        if (!row.limits)
            continue;
        TEdit& field = NumberField(row, *this);
        const NumberLimits& limit = *row.limits;
        field.OnKeyPress = [](char& key) {
            if ((key < '0' || key > '9') && key != kBackspace)
                key = 0;
        };
        // A pasted text that is not a number raises the conversion error out of the handler.
        field.OnChange = [this, &field, &limit] {
            if (field.Text().empty())
                return;
            if (StrToInt(field.Text()) > limit.maximum) {
                Dialogs().ShowMessage(limit.tooLarge);
                field.SetText(limit.replacement);
            }
        };
        field.OnExit = [&field] {
            if (field.Text().empty())
                field.SetText("0");
        };
    }
}
