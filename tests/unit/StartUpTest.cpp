#include "fakes/FakePlatform.h"
#include "fakes/RegistryNames.h"
#include "platform/Errors.h"
#include "principal/instances/Instances.h"

#include <gtest/gtest.h>

namespace {
using ExeFiles = std::optional<std::vector<std::string>>;

ExeFiles Copies(int n) {
    return std::vector<std::string>(n, "C:\\Programas\\Tapwick\\Tapwick.exe");
}
} // namespace

TEST(CountInstances, MatchesTheFileNameIgnoringTheCaseOfAToZOnly) {
    struct Case {
        const char* what;
        std::string fileName;
        ExeFiles exeFiles;
        std::int32_t limit;
        std::int32_t count;
        bool found;
    };
    const Case cases[] = {
        {"a lone copy", "Tapwick.exe", std::vector<std::string>{"explorer.exe", "Tapwick.exe"}, 2, 1, false},
        {"letter case", "Tapwick.exe", std::vector<std::string>{"TAPWICK.EXE", "tapwick.exe"}, 2, 2, true},
        {"non-ASCII letters keep their case", "Tapwíck.exe",
         std::vector<std::string>{"TAPWÍCK.EXE", "TAPWíCK.EXE"}, 2, 1, false},
        {"file part after the last backslash or colon", "Tapwick.exe",
         std::vector<std::string>{"C:\\Apps\\tapwick.exe", "D:Tapwick.exe", "\\\\srv\\c$\\TAPWICK.exe"}, 5, 3,
         true},
        {"anything else is another file", "Tapwick.exe",
         std::vector<std::string>{"/opt/Tapwick.exe", "Tapwick.exe.old", "C:\\Tapwick.exe\\x.exe",
                                  "MyTapwick.exe", "Tapwick.exe ", ""},
         5, 0, false},
        {"the whole text of the entry", "C:\\Apps\\Tapwick.exe",
         std::vector<std::string>{"c:\\apps\\TAPWICK.EXE", "D:\\Apps\\Tapwick.exe"}, 2, 1, false},
        {"stops once past the limit", "Tapwick.exe", Copies(5), 2, 3, true},
        {"limit 0", "Tapwick.exe", Copies(2), 0, 1, false},
        {"an empty snapshot", "Tapwick.exe", std::vector<std::string>{}, 2, 0, false},
        {"no snapshot", "Tapwick.exe", std::nullopt, 2, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeProcesses processes;
        processes.exeFiles = c.exeFiles;
        const TInstanceCount result = CountInstances(processes, c.fileName, c.limit);
        EXPECT_EQ(result.Count, c.count);
        EXPECT_EQ(result.Found, c.found);
    }
}

TEST(FormCreate, TakesTheSlotByTheNumberOfRunningCopies) {
    const std::pair<ExeFiles, bool> cases[] = {
        {Copies(1), false},
        {Copies(2), true},
        {std::vector<std::string>{"C:\\Outro.exe", "C:\\Outro.exe"}, false}, // renamed copies never count
        {std::nullopt, false},
    };
    for (const auto& [exeFiles, second] : cases) {
        FakeMainWindow w;
        w.processes.exeFiles = exeFiles;
        w.Create();
        EXPECT_EQ(w.form->SecondInstance(), second);
        EXPECT_EQ(w.app.terminateCalls, 0);
        EXPECT_EQ(w.hotkeys.registered.size(), 3u);
    }
}

TEST(FormCreate, RegistersTheHotKeysLoadedFromTheSlotsOwnKey) {
    FakeMainWindow w;
    w.processes.exeFiles = Copies(2);
    w.registry.PutDword(RegRoot::CurrentUser, kSlot1Key, "HKLeft", 0x8075); // Alt+F6
    w.registry.PutDword(RegRoot::CurrentUser, kSlot2Key, "HKLeft", 0x4074); // Ctrl+F5
    w.Create();
    EXPECT_EQ(w.hotkeys.calls,
              (std::vector<std::string>{"register 1 2 116", "register 2 0 120", "register 3 0 121"}));
    EXPECT_TRUE(w.dialogs.shown.empty());
}

TEST(FormCreate, AThirdCopyEndsWithoutReadingOptionsOrTakingHotKeys) {
    FakeMainWindow w;
    w.processes.exeFiles = Copies(3);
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
    w.processes.exeFiles = Copies(2);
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
    w.processes.exeFiles = Copies(2);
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
    w.processes.exeFiles = Copies(1);
    w.registry.PutString(RegRoot::CurrentUser, kSlot1Key, "HKLeft", "x");
    w.form->FormCreate();
    EXPECT_EQ(w.dialogs.Errors(), std::vector<std::string>{"Invalid data type for 'HKLeft'"});
    EXPECT_EQ(w.hotkeys.calls,
              (std::vector<std::string>{"register 1 0 119", "register 2 0 120", "register 3 0 121"}));
}
