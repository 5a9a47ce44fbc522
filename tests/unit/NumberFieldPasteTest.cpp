#include "ConfiguracoesFixture.h"
#include "platform/PastedText.h"

#include <gtest/gtest.h>

using namespace cfg;

// A paste into a number field of the settings dialog keeps what typing could have put there: the digits,
// as many as the field still has room for beside the characters that stay.
TEST(NumberFieldPaste, KeepsOnlyTheDigitsThatFit) {
    struct Case {
        TEdit TOptionControls::*field;
        const char* pasted;
        std::size_t kept;
        const char* part;
    };
    const Case cases[] = {
        {&TOptionControls::edtDelaySegundos, "-5", 0, "5"},
        {&TOptionControls::edtDelaySegundos, " 4\r\n2\t", 0, "42"},
        {&TOptionControls::edtDelaySegundos, "1.500", 0, "15"},
        {&TOptionControls::edtDelaySegundos, "123", 1, "1"},
        {&TOptionControls::edtDelaySegundos, "7", 2, ""},
        {&TOptionControls::edtDelayHoras, "1e3", 0, "13"},
        {&TOptionControls::edtDelayMiliSegundos, "\xe9", 0, ""},                // é in Windows-1252
        {&TOptionControls::edtLimiteCliques, "1 000 000 000", 3, "1000000000"}, // no maximum length
    };
    DialogTest test;
    TfrmConfiguracoes& dialog = test.Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        EXPECT_EQ(TypeablePart(dialog.*c.field, c.pasted, c.kept), c.part);
    }
}

TEST(NumberFieldPaste, AFieldWithoutAKeyFilterTakesEveryPrintableCharacter) {
    TEdit field;
    field.MaxLength = 4;
    EXPECT_EQ(TypeablePart(field,
                           "a-b\r\nc\x7f"
                           "de",
                           0),
              "a-bc");
}
