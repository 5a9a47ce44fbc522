// The five number fields: only digits can be typed, a number above the field's maximum is replaced at
// once, and a field left empty becomes "0".
#include "configuracoes/Configuracoes.h"
#include "platform/Convert.h"

#include <cstdint>

namespace {

struct NumberLimit {
    TEdit TOptionControls::*field;
    std::int32_t maximum;
    const char* message;
    const char* replacement;
};

constexpr NumberLimit kNumberLimits[] = {
    {&TOptionControls::edtDelayHoras, 720, "Valor máximo disponivel é 720 h!", "720"},
    {&TOptionControls::edtDelayMinutos, 59, "Valor máximo disponivel é 59 min!", "59"},
    {&TOptionControls::edtDelaySegundos, 59, "Valor máximo disponivel é 59 s!", "59"},
    {&TOptionControls::edtDelayMiliSegundos, 999, "Valor máximo disponivel é 999 ms!", "999"},
    // Too many clicks means no limit rather than the largest one.
    {&TOptionControls::edtLimiteCliques, 1000000, "Valor máximo disponivel é 1.000.000!", "0"},
};

constexpr char kBackspace = 8;

} // namespace

void TfrmConfiguracoes::WireNumberFields() {
    for (const NumberLimit& limit : kNumberLimits) {
        TEdit& field = this->*limit.field;
        field.OnKeyPress = [](char& key) {
            if ((key < '0' || key > '9') && key != kBackspace)
                key = 0;
        };
        // A pasted text that is not a number raises the conversion error out of the handler.
        field.OnChange = [this, &field, &limit] {
            if (field.Text().empty())
                return;
            if (StrToInt(field.Text()) > limit.maximum) {
                Dialogs().ShowMessage(limit.message);
                field.SetText(limit.replacement);
            }
        };
        field.OnExit = [&field] {
            if (field.Text().empty())
                field.SetText("0");
        };
    }
}
