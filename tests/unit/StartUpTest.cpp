#include "fakes/FakePlatform.h"
#include "fakes/RegistryNames.h"
#include "platform/Errors.h"
#include "principal/instances/InstanceSlot.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {
const std::string kSlot1 = kSlotClaimNames[0];
const std::string kSlot2 = kSlotClaimNames[1];
} // namespace

// What other copies of the logon session hold decides the slot; this copy holds its own from then on.
TEST(FormCreate, TakesTheFirstSlotNoOtherCopyOfTheSessionHolds) {
    struct Case {
        const char* what;
        std::set<std::string> heldElsewhere;
        bool second;
    };
    const Case cases[] = {
        {"alone in the session", {}, false},
        {"beside the first copy", {kSlot1}, true},
        {"after the first copy ended, beside the second", {kSlot2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMainWindow w;
        w.claims.held = c.heldElsewhere;
        w.Create();
        EXPECT_EQ(w.form->SecondInstance(), c.second);
        std::set<std::string> held = c.heldElsewhere;
        held.insert(c.second ? kSlot2 : kSlot1);
        EXPECT_EQ(w.claims.held, held);
        EXPECT_EQ(w.app.terminateCalls, 0);
        EXPECT_EQ(w.hotkeys.registered.size(), 3u);
    }
}

// The hotkeys a start registers and what it tells: the slot's own stored keys, the shifted defaults of a
// second copy without a key of its own, each key that another program holds, a bad stored value.
TEST(FormCreate, RegistersTheSlotsHotKeysAndTellsWhatFails) {
    using Texts = std::vector<std::string>;
    struct Case {
        const char* what;
        bool second;
        std::function<void(FakeMainWindow&)> arrange;
        Texts calls;
        Texts messages;
        Texts errors;
        std::vector<TShortCut> fields; // the left, right and stop fields afterwards
    };
    const auto nothing = [](FakeMainWindow&) {};
    const Case cases[] = {
        {"the second slot's own key",
         true,
         [](FakeMainWindow& w) {
             w.registry.PutDword(RegRoot::CurrentUser, kSlot1Key, "HKLeft", 0x8075); // Alt+F6
             w.registry.PutDword(RegRoot::CurrentUser, kSlot2Key, "HKLeft", 0x4074); // Ctrl+F5
         },
         {"register 1 2 116", "register 2 0 120", "register 3 0 121"},
         {},
         {},
         {0x4074, 0x78, 0x79}},
        {"a second copy without a key of its own",
         true,
         nothing,
         {"register 1 4 119", "register 2 4 120", "register 3 4 121"},
         {},
         {},
         {0x2077, 0x2078, 0x2079}},
        {"a second copy with a key of its own, the first copy's keys taken",
         true,
         [](FakeMainWindow& w) {
             w.registry.PutDword(RegRoot::CurrentUser, kSlot2Key, "MinOnRun", 0);
             w.hotkeys.takenByOthers = {{0, 0x77}, {0, 0x78}, {0, 0x79}};
         },
         {"register 1 0 119", "register 2 0 120", "register 3 0 121"},
         {"Erro criar tecla de atalho F8", "Erro criar tecla de atalho F9", "Erro criar tecla de atalho F10"},
         {},
         {0x77, 0x78, 0x79}},
        {"a bad stored value",
         false,
         [](FakeMainWindow& w) { w.registry.PutString(RegRoot::CurrentUser, kSlot1Key, "HKLeft", "x"); },
         {"register 1 0 119", "register 2 0 120", "register 3 0 121"},
         {},
         {"Invalid data type for 'HKLeft'"},
         {0x77, 0x78, 0x79}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMainWindow w;
        if (c.second)
            w.FirstSlotHeldElsewhere();
        c.arrange(w);
        w.Create();
        EXPECT_EQ(w.hotkeys.calls, c.calls);
        EXPECT_EQ(w.dialogs.Messages(), c.messages);
        EXPECT_EQ(w.dialogs.Errors(), c.errors);
        EXPECT_EQ((std::vector<TShortCut>{w.form->hokLeft.HotKey(), w.form->hokRight.HotKey(),
                                          w.form->hokCancel.HotKey()}),
                  c.fields);
    }
}

TEST(FormCreate, AThirdCopyEndsWithoutReadingOptionsOrTakingHotKeys) {
    FakeMainWindow w;
    w.claims.held = {kSlot1, kSlot2};
    w.registry.PutDword(RegRoot::CurrentUser, kSlot2Key, "HKLeft", 0x4074);
    w.registry.PutString(RegRoot::LocalMachine, kRunKey, "VOSKTapwickAutoStart2",
                         "\"C:\\Antigo\\Tapwick.exe\"");
    w.Create();

    EXPECT_EQ(w.app.terminateCalls, 1);
    EXPECT_TRUE(w.hotkeys.calls.empty());
    EXPECT_TRUE(w.registry.writes.empty());
    EXPECT_EQ(w.registry.OpenHandles(), 0);
    EXPECT_EQ(w.form->hokLeft.HotKey(), 0x77);
    EXPECT_FALSE(w.form->ckbIniciaWindows.Checked());
    EXPECT_TRUE(w.dialogs.shown.empty());
}
