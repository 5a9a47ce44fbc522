// The options of a click sequence: the text of its points, read and written, and its four values.
#include "SettingsCopy.h"
#include "fakes/FakePlatform.h"
#include "fakes/RegistryNames.h"
#include "platform/Errors.h"
#include "settings/PointsText.h"
#include "settings/SaveOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Repeated(const std::string& item, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += (i ? ";" : "") + item;
    return text;
}

TEST(PointsText, ReadsWhatItWritesAndNothingElse) {
    const struct {
        std::string text;
        std::vector<TListPoint> points;
    } good[] = {
        {"", {}},
        {"120,80,1;-300,45,2", {{120, 80, 1}, {-300, 45, 2}}},
        {"-32768,32767,9999", {{-32768, 32767, 9999}}},
        {"0,0,1", {{0, 0, 1}}},
    };
    for (const auto& c : good) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadPoints(c.text), c.points);
        EXPECT_EQ(PointsText(c.points), c.text);
    }
    EXPECT_EQ(ReadPoints(Repeated("1,2,3", 100))->size(), 100u);

    const std::string bad[] = {
        Repeated("1,2,3", 101), // too many points
        "1,2",                  // a missing number
        "1,2,",                 //
        ",2,3",                 //
        "1,2,3,4",              // one too many
        "1,2,0",                // n out of range
        "1,2,10000",            //
        "1,2,-1",               //
        "32768,0,1",            // a coordinate out of range
        "0,-32769,1",           //
        "a,2,3",                // letters
        "1,2,3x",               //
        "0x10,2,3",             //
        "1,2,3;",               // an empty item
        ";1,2,3",               //
        "1,2,3;;4,5,6",         //
        ";",                    //
        " 1,2,3",               // blanks and signs
        "1, 2,3",               //
        "+1,2,3",               //
        "1.5,2,3",              //
        "99999999999,2,3",      // beyond any integer
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadPoints(text), std::nullopt);
    }
}

TEST(PointSequenceOptions, LoadSaveAndStayUnwrittenUntilUsed) {
    TOptionControls from;
    from.ckbSequencia.SetChecked(true);
    from.ckbPararNoFim.SetChecked(true);
    from.lvPontos.SetPoints({{120, 80, 1}, {-300, 45, 2}});
    Copy copy;
    SaveOptions(copy.registry, from, false);
    const RegValue* points = copy.registry.Get(HKCU, kSlot1Key, "Points");
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->type, RegType::Sz);
    for (const char* name : {"PointSequence", "PointsOnce"})
        EXPECT_EQ(copy.registry.Get(HKCU, kSlot1Key, name)->data, (std::vector<std::uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(copy.registry.Get(HKCU, kSlot1Key, "PointsInWindow"), nullptr);

    copy.Create();
    EXPECT_TRUE(copy.dialogs.shown.empty());
    EXPECT_TRUE(copy.f().ckbSequencia.Checked());
    EXPECT_FALSE(copy.f().ckbPontosNaJanela.Checked());
    EXPECT_TRUE(copy.f().ckbPararNoFim.Checked());
    EXPECT_EQ(copy.f().lvPontos.Points(), from.lvPontos.Points());

    FakeRegistry untouched;
    SaveOptions(untouched, TOptionControls{}, false);
    for (const char* name : {"PointSequence", "PointsInWindow", "PointsOnce", "Points"})
        EXPECT_EQ(untouched.Get(HKCU, kSlot1Key, name), nullptr) << name;
}

// A list that does not read is told as the wrong type, as a number of the wrong type is, and starts
// empty; the values around it still load and nothing is written.
TEST(PointSequenceOptions, AListThatDoesNotReadIsToldAndStartsEmpty) {
    for (const bool asNumber : {false, true}) {
        SCOPED_TRACE(asNumber ? "a REG_DWORD" : "letters");
        Copy copy;
        copy.registry.PutDword(HKCU, kSlot1Key, "PointSequence", 1);
        if (asNumber)
            copy.registry.PutDword(HKCU, kSlot1Key, "Points", 5);
        else
            copy.registry.PutString(HKCU, kSlot1Key, "Points", "1,2,x");
        copy.registry.PutDword(HKCU, kSlot1Key, "MinOnRun", 1);
        copy.Create();
        EXPECT_EQ(copy.dialogs.Errors(),
                  std::vector<std::string>{WithArgument("Invalid data type for '%s'", "Points")});
        EXPECT_TRUE(copy.f().lvPontos.Points().empty());
        EXPECT_TRUE(copy.f().ckbSequencia.Checked());
        EXPECT_TRUE(copy.f().ckbEsconder.Checked());
        EXPECT_TRUE(copy.registry.writes.empty());
    }
}

} // namespace
