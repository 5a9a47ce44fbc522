#include "settings/ProfileFile.h"
#include "ProfileTestOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ProfileFile, ExportThenImportGivesTheSameProfileValueForValue) {
    TOptionControls options;
    SetEveryProfileOption(options);
    const std::string text = ProfileFileText("Pesca à noite", options);
    EXPECT_EQ(text.rfind("[Tapwick profile 1]\r\nName=Pesca à noite\r\n", 0), 0u);
    for (const char* line : {"\r\nDelayHours=\r\n", "\r\nTypeInterval=3\r\n", "\r\nClicksPerEvent=3\r\n",
                             "\r\nPoints=-300,-45,2;120,80,1;0,-1,9999\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    TOptionControls imported;
    const auto read = ReadProfileFile(text, imported);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Pesca à noite");
    EXPECT_TRUE(read->rejectedLines.empty());
    EXPECT_EQ(ProfileFileText(read->name, imported), text);
}

TEST(ProfileFile, TextThatIsNotAProfileIsRefused) {
    const char* texts[] = {
        "",
        "Name=Pesca\r\nTypeInterval=1\r\n",
        "\r\n[Tapwick profile 1]\r\nName=Pesca\r\n",
        "[Tapwick profile 2]\r\nName=Pesca\r\n",
        "[Tapwick profile 1]\r\nTypeInterval=1\r\n", // no name
        "[Tapwick profile 1]\r\nName=\r\n",
    };
    for (const char* text : texts) {
        TOptionControls into;
        EXPECT_FALSE(ReadProfileFile(text, into)) << text;
    }
}

TEST(ProfileFile, EveryBadOrUnknownLineIsListedAndItsOptionTakesItsDefault) {
    TOptionControls into;
    into.RadioGroup1.SetItemIndex(2);
    into.edtVariarPosicao.SetText("30");
    const std::string text = "\xEF\xBB\xBF[Tapwick profile 1]\n"
                             "Name=Pesca\n"
                             "TypeInterval=x\n"
                             "Colour=red\n"
                             "just words\n"
                             "\n"
                             "RandomRadiusPx=900\n"
                             "Points=1,2\n"
                             "HoldPointer=1\n"
                             "ClickLimit=25\n"
                             "PointSequence=4294967296\n";
    const auto read = ReadProfileFile(text, into);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Pesca");
    EXPECT_EQ(read->rejectedLines,
              (std::vector<std::string>{"TypeInterval=x", "Colour=red", "just words",
                                        "PointSequence=4294967296", "RandomRadiusPx=900", "Points=1,2"}));
    EXPECT_EQ(into.RadioGroup1.ItemIndex(), 0);
    EXPECT_EQ(into.edtVariarPosicao.Text(), "0");
    EXPECT_TRUE(into.ckbFixaPonteiro.Checked());
    EXPECT_EQ(into.edtLimiteCliques.Text(), "25");
}

} // namespace
