#include "configuracoes/NumberFields.h"

#include "platform/Convert.h"
#include "settings/OptionRows.h"

namespace {
constexpr char kBackspace = 8;
} // namespace

void WireNumberFields(TOptionControls& fields, IDialogs& dialogs) {
    for (const OptionRow& row : kOptionRows) {
        if (!row.limits)
            continue;
        TEdit& field = NumberField(row, fields);
        const NumberLimits& limit = *row.limits;
        field.OnKeyPress = [](char& key) {
            if ((key < '0' || key > '9') && key != kBackspace)
                key = 0;
        };
        // A pasted text that is not a number raises the conversion error out of the handler.
        field.OnChange = [&dialogs, &field, &limit] {
            if (field.Text().empty())
                return;
            if (StrToInt(field.Text()) > limit.maximum) {
                dialogs.ShowMessage(Tr(limit.tooLarge));
                field.SetText(limit.replacement);
            }
        };
        field.OnExit = [&field] {
            if (field.Text().empty())
                field.SetText("0");
        };
    }
}
