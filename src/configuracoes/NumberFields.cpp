#include "configuracoes/NumberFields.h"

#include "platform/Convert.h"
#include "settings/OptionRows.h"

namespace {
// Backspace and the editing keys' characters (Ctrl+A, C, V, X, Z) are below the blank: they edit the
// field rather than type into it.
bool IsControlChar(char key) {
    return static_cast<unsigned char>(key) < 0x20;
}
} // namespace

void WireNumberField(TEdit& field, const NumberRule& rule, IDialogs& dialogs) {
    field.MaxLength = rule.maxLength;
    const bool signedField = rule.least < 0;
    // Text that is still on its way to a number: nothing to check yet.
    const auto unfinished = [signedField](const std::string& text) {
        return text.empty() || (signedField && text == "-");
    };
    field.OnKeyPress = [&field, signedField](char& key) {
        const bool minus = signedField && key == '-' && field.Text().find('-') == std::string::npos;
        if ((key < '0' || key > '9') && !IsControlChar(key) && !minus)
            key = 0;
    };
    field.OnChange = [&dialogs, &field, rule, unfinished] {
        if (unfinished(field.Text()))
            return;
        const std::int32_t value = StrToInt(field.Text());
        if (value > rule.most) {
            dialogs.ShowMessage(Tr(rule.tooLarge));
            field.SetText(rule.largeReplacement);
        } else if (value < rule.least && rule.tooSmall) {
            dialogs.ShowMessage(Tr(*rule.tooSmall));
            field.SetText(rule.smallReplacement);
        }
    };
    field.OnExit = [&field, rule, unfinished] {
        if (unfinished(field.Text()))
            field.SetText(rule.whenLeftEmpty);
    };
}

void WireNumberFields(TOptionControls& fields, IDialogs& dialogs) {
    for (const OptionRow& row : kOptionRows)
        if (row.numberRule)
            WireNumberField(NumberField(row, fields), *row.numberRule, dialogs);
}
