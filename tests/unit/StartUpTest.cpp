#include "fakes/FakePlatform.h"
#include "fakes/RegistryNames.h"
#include "platform/Errors.h"
#include "principal/instances/InstanceSlot.h"

#include <gtest/gtest.h>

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

TEST(FormCreate, RegistersTheHotKeysLoadedFromTheSlotsOwnKey) {
    FakeMainWindow w;
    w.FirstSlotHeldElsewhere();
    w.registry.PutDword(RegRoot::CurrentUser, kSlot1Key, "HKLeft", 0x8075); // Alt+F6
    w.registry.PutDword(RegRoot::CurrentUser, kSlot2Key, "HKLeft", 0x4074); // Ctrl+F5
    w.Create();
    EXPECT_EQ(w.hotkeys.calls,
              (std::vector<std::string>{"register 1 2 116", "register 2 0 120", "register 3 0 121"}));
    EXPECT_TRUE(w.dialogs.shown.empty());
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

TEST(FormCreate, ASecondCopyWithoutItsOwnKeyShiftsTheDefaultHotKeys) {
    FakeMainWindow w;
    w.FirstSlotHeldElsewhere();
    w.Create();
    EXPECT_EQ(w.hotkeys.calls,
              (std::vector<std::string>{"register 1 4 119", "register 2 4 120", "register 3 4 121"}));
    EXPECT_EQ(w.form->hokLeft.HotKey(), 0x2077);
    EXPECT_EQ(w.form->hokRight.HotKey(), 0x2078);
    EXPECT_EQ(w.form->hokCancel.HotKey(), 0x2079);
    EXPECT_TRUE(w.dialogs.shown.empty());
}

TEST(FormCreate, ASecondCopyWithItsOwnKeyAsksForTheFirstCopysKeysAndIsRefused) {
    FakeMainWindow w;
    w.FirstSlotHeldElsewhere();
    w.registry.PutDword(RegRoot::CurrentUser, kSlot2Key, "MinOnRun", 0);
    w.hotkeys.takenByOthers = {{0, 0x77}, {0, 0x78}, {0, 0x79}};
    w.Create();
    EXPECT_EQ(w.hotkeys.calls,
              (std::vector<std::string>{"register 1 0 119", "register 2 0 120", "register 3 0 121"}));
    EXPECT_EQ(w.dialogs.Messages(),
              (std::vector<std::string>{"Erro criar tecla de atalho F8", "Erro criar tecla de atalho F9",
                                        "Erro criar tecla de atalho F10"}));
    EXPECT_EQ(w.form->hokLeft.HotKey(), 0x77);
}

TEST(FormCreate, ABadStoredValueIsToldAndTheHotKeysAreStillTaken) {
    FakeMainWindow w;
    w.registry.PutString(RegRoot::CurrentUser, kSlot1Key, "HKLeft", "x");
    w.form->FormCreate();
    EXPECT_EQ(w.dialogs.Errors(), std::vector<std::string>{"Invalid data type for 'HKLeft'"});
    EXPECT_EQ(w.hotkeys.calls,
              (std::vector<std::string>{"register 1 0 119", "register 2 0 120", "register 3 0 121"}));
}
