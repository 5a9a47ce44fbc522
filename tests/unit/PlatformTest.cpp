#include "fakes/FakeClock.h"
#include "fakes/FakeSystem.h"
#include "platform/Controls.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/FolderPaths.h"
#include "platform/RegistryText.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

TEST(StrToInt, ReadsDecimalIntegersAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        std::int32_t value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"720", true, 720},
        {"-5", true, -5},
        {"+7", true, 7},
        {" 12", true, 12},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"12a", false, 0},
        {"1 ", false, 0},
        {"-", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.ok) {
            EXPECT_EQ(StrToInt(c.text), c.value);
        } else {
            try {
                (void)StrToInt(c.text);
                ADD_FAILURE() << "accepted";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), std::string("'") + c.text + "' is not a valid integer value");
            }
        }
    }
}

TEST(InsideFolder, ComparesWholeComponentsIgnoringTheCaseOfAToZ) {
    struct Case {
        const char* path;
        const char* folder;
        bool inside;
    };
    const Case cases[] = {
        {"C:\\Program Files\\Tapwick\\Tapwick.exe", "C:\\Program Files", true},
        {"c:\\PROGRAM FILES\\Tapwick.exe", "C:\\Program Files", true},
        {"C:\\Program Files\\Tapwick.exe", "C:\\Program Files\\", true},
        {"C:/Program Files/Tapwick.exe", "C:\\Program Files", true},
        {"C:\\Program Files (x86)\\Tapwick.exe", "C:\\Program Files", false},
        {"C:\\Program Files2\\Tapwick.exe", "C:\\Program Files", false},
        {"C:\\Program\\Tapwick.exe", "C:\\Program Files", false},
        {"D:\\Program Files\\Tapwick.exe", "C:\\Program Files", false},
        {"C:\\Program Files", "C:\\Program Files", false},
        {"C:\\Program Files\\..\\Tools\\Tapwick.exe", "C:\\Program Files", false},
        {"C:\\Program Files\\.\\Tapwick.exe", "C:\\Program Files", false},
        {"\\\\?\\C:\\Program Files\\Tapwick.exe", "C:\\Program Files", false},
        {"C:\\PROGRA~1\\Tapwick.exe", "C:\\Program Files", false},
        {"C:\\Programas\\Ágil\\Tapwick.exe", "C:\\programas\\Ágil", true},
        {"C:\\Programas\\ÁGIL\\Tapwick.exe", "C:\\Programas\\ágil", false},
        {"C:\\Tapwick.exe", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " in " + c.folder);
        EXPECT_EQ(InsideFolder(c.path, c.folder), c.inside);
    }
}

TEST(WideRegistryText, EndsAtTheFirstZeroOrTheLastWholeCharacter) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::u16string text;
    };
    const Case cases[] = {
        {"terminated", {'a', 0, 'b', 0, 0, 0}, u"ab"},
        {"unterminated", {'a', 0, 'b', 0}, u"ab"},
        {"odd, unterminated: the half character goes", {'a', 0, 'b', 0, 'c'}, u"ab"},
        {"odd, terminated", {'a', 0, 0, 0, 'x'}, u"a"},
        {"one byte", {'a'}, u""},
        {"empty", {}, u""},
        {"a zero inside ends it", {'a', 0, 0, 0, 'b', 0}, u"a"},
        {"a character above Latin-1", {0xE7, 0x00, 0x3A, 0x26}, u"\u00E7\u263A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WideRegistryText(c.bytes), c.text) << c.name;
}

TEST(ControlEvents, CheckBoxAndRadioGroupClickOnlyOnARealChange) {
    TCheckBox box;
    int clicks = 0;
    box.OnClick = [&] { ++clicks; };
    box.SetChecked(false);
    box.SetChecked(true);
    box.SetChecked(true);
    box.SetChecked(false);
    EXPECT_EQ(clicks, 2);

    TRadioGroup group({"a", "b", "c", "d"});
    std::vector<int> seen;
    group.OnClick = [&] { seen.push_back(group.ItemIndex()); };
    const int writes[] = {0, 0, 7, 3, -5, -1, 2};
    for (int w : writes)
        group.SetItemIndex(w);
    EXPECT_EQ(seen, (std::vector<int>{0, 3, 2})); // 7 clamps to 3; -5 clears the selection silently
    EXPECT_EQ(group.ItemIndex(), 2);
}

TEST(ControlEvents, EditChangesOnlyOnARealChangeAndFiltersKeys) {
    TEdit edit;
    std::vector<std::string> changes;
    edit.OnChange = [&] { changes.push_back(edit.Text()); };
    for (const char* t : {"0", "0", "12", "", ""})
        edit.SetText(t);
    EXPECT_EQ(changes, (std::vector<std::string>{"0", "12", ""}));

    edit.OnKeyPress = [](char& key) {
        if (key < '0' || key > '9')
            key = 0;
    };
    EXPECT_EQ(edit.KeyPress('5'), '5');
    EXPECT_EQ(edit.KeyPress('x'), 0);
}

TEST(ControlEvents, HotKeyFieldRaisesOnlyOnUserEdits) {
    THotKey field;
    int changes = 0;
    field.OnChange = [&] { ++changes; };
    struct Case {
        TShortCut written;
        TShortCut read;
        THKModifiers modifiers;
    };
    const Case cases[] = {
        {0x0077, 0x0077, {}},
        {0x4074, 0x4074, {THKModifier::hkCtrl}},
        {0x2000 | 0x8000 | 0x7B, 0xA07B, {THKModifier::hkShift, THKModifier::hkAlt}},
        {0x1F77, 0x0077, {}}, // bits 8-12 do not survive
    };
    for (const auto& c : cases) {
        field.SetHotKey(c.written);
        EXPECT_EQ(field.HotKey(), c.read);
        EXPECT_EQ(field.Modifiers(), c.modifiers);
    }
    field.SetModifiers({THKModifier::hkExt}); // adds nothing to the value
    EXPECT_EQ(field.HotKey(), 0x0077);
    EXPECT_EQ(changes, 0);
    field.UserEdit(0x75, {THKModifier::hkShift});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(field.HotKey(), 0x2075);
}

TEST(ControlEvents, PointListRaisesOnARealChangeAndSelectsOnlyForTheUser) {
    TPointList list;
    int changes = 0, selections = 0;
    list.OnChange = [&] { ++changes; };
    list.OnSelect = [&] { ++selections; };
    list.SetPoints({{1, 2, 1}, {3, 4, 2}});
    list.SetPoints({{1, 2, 1}, {3, 4, 2}});
    EXPECT_EQ(changes, 1);
    list.SetItemIndex(1);
    EXPECT_EQ(selections, 0);
    list.Select(1);
    EXPECT_EQ(selections, 0); // no real change
    list.Select(0);
    list.Select(7); // clamps to the last row
    EXPECT_EQ(list.ItemIndex(), 1);
    list.Select(-1);
    EXPECT_EQ(selections, 3);
    list.SetItemIndex(1);
    list.SetPoints({{5, 6, 1}}); // the selected row is gone
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(selections, 3);
    EXPECT_EQ(changes, 2);
}

struct TimerFixture : ::testing::Test {
    FakeDialogs dialogs;
    FakeClock clock{dialogs};
    TTimer timer{clock};
    std::vector<std::int64_t> ticks;
    TimerFixture() {
        timer.OnTimer = [this] { ticks.push_back(clock.Now()); };
    }
};

TEST_F(TimerFixture, CountsFromTheLastRealStart) {
    timer.SetInterval(100);
    clock.Advance(500);
    EXPECT_TRUE(ticks.empty()); // disabled: an interval change keeps it idle
    timer.SetEnabled(true);     // starts at 500
    clock.Advance(250);
    timer.SetEnabled(true); // no change: the count goes on
    timer.SetInterval(100);
    clock.Advance(100);
    timer.SetInterval(40); // a real change restarts from 850
    clock.Advance(90);
    timer.SetEnabled(false);
    clock.Advance(1000);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{600, 700, 800, 890, 930}));
}

TEST_F(TimerFixture, ZeroIntervalStopsAndALongEventSkipsPassedDeadlines) {
    timer.SetInterval(0);
    timer.SetEnabled(true);
    clock.Advance(100);
    EXPECT_TRUE(ticks.empty());

    timer.SetInterval(10); // starts at 100
    timer.OnTimer = [this] {
        ticks.push_back(clock.Now());
        if (ticks.size() == 1)
            clock.Busy(35); // the first event blocks past three deadlines
    };
    clock.Advance(60);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{110, 145, 150, 160}));
}

TEST_F(TimerFixture, AnErrorInAnEventIsReportedOnceWhileItsBoxIsOpenAndTheTimerGoesOn) {
    timer.OnTimer = [this] {
        ticks.push_back(clock.Now());
        throw EConvertError("'x' is not a valid integer value");
    };
    std::size_t ticksWhileOpen = 0;
    dialogs.whileMessageBox = [&] {
        dialogs.whileMessageBox = nullptr; // the user reads the first box for 300 ms, the others at once
        clock.Advance(300);                // the box's own loop dispatches the events
        ticksWhileOpen = ticks.size();
    };
    timer.SetInterval(50);
    timer.SetEnabled(true);
    clock.Advance(50);
    EXPECT_EQ(ticksWhileOpen, 7u);
    EXPECT_EQ(dialogs.Errors().size(), 1u) << "no box on top of the open one";
    clock.Advance(100);
    EXPECT_EQ(ticks.size(), 9u);
    EXPECT_EQ(dialogs.Errors(), (std::vector<std::string>(3, "'x' is not a valid integer value")))
        << "once it is closed, the next error shows again";
}
