#include "settings/ProfileStore.h"
#include "ProfileTestOptions.h"
#include "fakes/FakeSystem.h"
#include "fakes/RegistryNames.h"
#include "settings/ApplyProfile.h"
#include "settings/LoadOptions.h"
#include "settings/ProfileKeys.h"
#include "settings/ProfileName.h"
#include "settings/SaveOptions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

const std::string kLibrary = "Software\\VOSK Tapwick Profiles";

// A key's values as type and bytes.
using Contents = std::map<std::string, std::pair<std::uint32_t, std::vector<std::uint8_t>>>;

Contents ContentsOf(const FakeRegistry& r, const std::string& key) {
    Contents out;
    const auto found = r.keys.find(FakeRegistry::KeyId(HKCU, key));
    if (found != r.keys.end())
        for (const auto& [name, value] : found->second.values)
            out[name] = {value.type, value.data};
    return out;
}

std::string Text(const RegValue* v) {
    return v ? std::string(v->data.begin(), v->data.end() - 1) : "<absent>";
}

std::vector<std::string> Names(const std::vector<ProfileEntry>& profiles) {
    std::vector<std::string> names;
    for (const ProfileEntry& p : profiles)
        names.push_back(std::to_string(p.number) + " " + p.name);
    return names;
}

struct Library : testing::Test {
    FakeRegistry store;
    void TearDown() override { EXPECT_EQ(store.OpenHandles(), 0); }

    ProfileEntry Saved(const std::string& name, const TOptionControls& from) {
        const int number = SaveProfile(store, name, from);
        return {number, name};
    }
    // A profile as an older version, or a save cut short, left it.
    void PutProfile(int number, const std::string& name, bool complete) {
        const std::string key = kLibrary + "\\" + std::to_string(number);
        store.PutString(HKCU, key, "Name", name);
        if (complete)
            store.PutDword(HKCU, key, "ProfileVersion", 1);
    }
};

TEST_F(Library, AppliedProfileWritesTheSlotKeyAsConfirmingTheSameOptionsDoesAndAgainChangesNothing) {
    TOptionControls confirmed;
    SetEveryProfileOption(confirmed);
    SaveOptions(store, confirmed, false);
    const ProfileEntry profile = Saved("Pesca", confirmed);

    TOptionControls running;
    int modeClicks = 0;
    running.RadioGroup1.OnClick = [&] { ++modeClicks; };
    EXPECT_TRUE(ApplyProfile(store, profile, running, true).empty());
    Contents applied = ContentsOf(store, kSlot2Key);
    EXPECT_EQ(Text(store.Get(HKCU, kSlot2Key, "ActiveProfile")), "Pesca");
    applied.erase("ACTIVEPROFILE");
    EXPECT_EQ(applied, ContentsOf(store, kSlot1Key));
    EXPECT_EQ(modeClicks, 1);

    const Contents before = ContentsOf(store, kSlot2Key);
    EXPECT_TRUE(ApplyProfile(store, profile, running, true).empty());
    EXPECT_EQ(ContentsOf(store, kSlot2Key), before);
    EXPECT_EQ(modeClicks, 1);
}

TEST_F(Library, ProfileHoldsNeitherHotKeysNorLanguageNorTheCopysOwnBoxes) {
    TOptionControls options;
    options.hokLeft.SetHotKey(0x2077);
    options.rgIdioma.SetItemIndex(1);
    options.ckbEsconder.SetChecked(true);
    const ProfileEntry profile = Saved("Pesca", options);
    for (const char* name : {"HKLeft", "HKRight", "HKCancel", "HKMiddle", "HKKey", "HotKeyAnyModifiers",
                             "Language", "MinOnRun", "ShowOnStop"})
        EXPECT_EQ(store.Get(HKCU, kLibrary + "\\1", name), nullptr) << name;

    TOptionControls running;
    (void)ApplyProfile(store, profile, running, false);
    EXPECT_EQ(running.hokLeft.HotKey(), 119);
    EXPECT_EQ(running.rgIdioma.ItemIndex(), 0);
    EXPECT_FALSE(running.ckbEsconder.Checked());
}

TEST_F(Library, ValueMissingFromAnOlderProfileTakesItsDefaultNotTheRunningValue) {
    PutProfile(1, "Antigo", true);
    store.PutDword(HKCU, kLibrary + "\\1", "TypeInterval", 1);
    TOptionControls running;
    running.edtVariarIntervalo.SetText("50");
    running.lvPontos.SetPoints({{1, 2, 3}});
    // The key to press and the two stop options came after the first profiles.
    running.edtTecla.SetText("75");
    running.edtPararDepois.SetText("30");
    running.edtPararMovimento.SetText("12");
    EXPECT_TRUE(ApplyProfile(store, {1, "Antigo"}, running, false).empty());
    EXPECT_EQ(running.RadioGroup1.ItemIndex(), 1);
    EXPECT_TRUE(running.lvPontos.Points().empty());
    for (const TEdit* field : {&running.edtVariarIntervalo, &running.edtTecla, &running.edtPararDepois,
                               &running.edtPararMovimento})
        EXPECT_EQ(field->Text(), "0");
}

TEST_F(Library, BadValuesTakeTheirDefaultsAndAreReportedOnceNamingProfileAndValue) {
    PutProfile(1, "Pesca", true);
    const std::string key = kLibrary + "\\1";
    store.PutString(HKCU, key, "TypeInterval", "x");
    store.PutDword(HKCU, key, "RandomRadiusPx", 900);
    store.PutString(HKCU, key, "Points", "1,2");
    store.PutDword(HKCU, key, "HoldPointer", 1);
    TOptionControls running;
    running.RadioGroup1.SetItemIndex(2);
    const std::vector<std::string> failures = ApplyProfile(store, {1, "Pesca"}, running, false);
    EXPECT_EQ(failures, (std::vector<std::string>{"TypeInterval", "RandomRadiusPx", "Points"}));
    EXPECT_EQ(ProfileValuesReport("Pesca", failures), "O perfil \"Pesca\" tem valores inválidos, que ficaram "
                                                      "com o padrão:\rTypeInterval\rRandomRadiusPx\rPoints");
    EXPECT_EQ(running.RadioGroup1.ItemIndex(), 0);
    EXPECT_EQ(running.edtVariarPosicao.Text(), "0");
    EXPECT_TRUE(running.ckbFixaPonteiro.Checked());
}

TEST_F(Library, InterruptedSaveIsNoProfileAndTheNextSaveOverItsNumberClearsIt) {
    PutProfile(1, "Meio", false);
    store.PutDword(HKCU, kLibrary + "\\1", "Leftover", 7);
    PutProfile(2, "Inteiro", true);
    EXPECT_EQ(Names(ListProfiles(store)), (std::vector<std::string>{"2 Inteiro"}));
    EXPECT_FALSE(FindProfile(store, "Meio"));

    EXPECT_EQ(SaveProfile(store, "Novo", TOptionControls()), 1);
    EXPECT_EQ(store.Get(HKCU, kLibrary + "\\1", "Leftover"), nullptr);
    EXPECT_EQ(Names(ListProfiles(store)), (std::vector<std::string>{"2 Inteiro", "1 Novo"}));
}

TEST_F(Library, NamesAreOneRegardlessOfCase) {
    TOptionControls fast;
    fast.RadioGroup1.SetItemIndex(IntervalMode::Fast);
    Saved("Pesca", TOptionControls());
    Saved("Ação", TOptionControls());
    EXPECT_EQ(SaveProfile(store, "pesca", fast), 1); // replaces, keeping its number
    EXPECT_EQ(Names(ListProfiles(store)), (std::vector<std::string>{"2 Ação", "1 pesca"}));
    ASSERT_TRUE(FindProfile(store, "AÇÃO"));
    EXPECT_EQ(FindProfile(store, "PESCA")->number, 1);

    EXPECT_THROW(RenameProfile(store, 2, "PESCA"), EProfileRefused);
    RenameProfile(store, 1, "PESCA"); // its own name in other letters
    EXPECT_EQ(Names(ListProfiles(store)), (std::vector<std::string>{"2 Ação", "1 PESCA"}));
}

TEST_F(Library, NameRule) {
    const struct {
        std::string name;
        bool valid;
    } cases[] = {
        {"P", true},
        {std::string(40, 'x'), true},
        {std::string(39, 'x') + "é", true}, // 40 characters, 41 bytes
        {"", false},
        {"   ", false},
        {std::string(41, 'x'), false},
        {"a\tb", false},
        {"a\nb", false},
        {"a\x7F", false},
        {"a\xC2\x85", false}, // U+0085, a control character
        {"\xC3", false},      // cut short
        {"Pesca noturna", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsProfileName(c.name), c.valid) << c.name;
    EXPECT_THROW(SaveProfile(store, "a\tb", TOptionControls()), EProfileRefused);
    EXPECT_TRUE(ListProfiles(store).empty());
}

TEST_F(Library, FiftyProfilesThenAFiftyFirstIsRefusedWhileReplacingStillWorks) {
    for (int i = 1; i <= kMaxProfiles; ++i)
        EXPECT_EQ(SaveProfile(store, "P" + std::to_string(i), TOptionControls()), i);
    try {
        SaveProfile(store, "P51", TOptionControls());
        ADD_FAILURE() << "a 51st profile was saved";
    } catch (const EProfileRefused& e) {
        EXPECT_STREQ(e.what(), "Já há 50 perfis: exclua um antes de salvar outro!");
    }
    EXPECT_EQ(SaveProfile(store, "p7", TOptionControls()), 7);
    DeleteProfile(store, 20);
    EXPECT_EQ(SaveProfile(store, "P51", TOptionControls()), 20);
    EXPECT_EQ(ListProfiles(store).size(), 50u);
}

TEST_F(Library, DeletingTheOtherCopysActiveProfileLeavesItsOptionsAndDropsBothCopiesHotKeys) {
    TOptionControls options;
    SetEveryProfileOption(options);
    const ProfileEntry profile = Saved("Pesca", options);
    TOptionControls first;
    (void)ApplyProfile(store, profile, first, false);
    SetProfileHotKey(store, false, profile.number, 0x75);
    SetProfileHotKey(store, true, profile.number, 0x2075);
    const Contents firstKey = ContentsOf(store, kSlot1Key);

    DeleteProfile(store, profile.number);
    EXPECT_TRUE(ListProfiles(store).empty());
    EXPECT_EQ(ContentsOf(store, kSlot1Key), firstKey);
    EXPECT_EQ(ActiveProfile(store, false), "Pesca");
    EXPECT_EQ(ProfileHotKey(store, false, profile.number), 0);
    EXPECT_EQ(ProfileHotKey(store, true, profile.number), 0);
}

TEST_F(Library, RenamingTheActiveProfileRenamesItInEachCopyThatHasIt) {
    const ProfileEntry profile = Saved("Pesca", TOptionControls());
    Saved("Outro", TOptionControls());
    TOptionControls first, second;
    (void)ApplyProfile(store, profile, first, false);
    (void)ApplyProfile(store, {2, "Outro"}, second, true);
    RenameProfile(store, profile.number, "Pesca 2");
    EXPECT_EQ(ActiveProfile(store, false), "Pesca 2");
    EXPECT_EQ(ActiveProfile(store, true), "Outro");
}

TEST_F(Library, ASecondCopyOnTheFirstCopysOptionsStartsOnThemStillOnceItHasAProfileHotKey) {
    store.PutDword(HKCU, kSlot1Key, "HKLeft", 0x74);    // F5
    store.PutDword(HKCU, kSlot1Key, "HKRight", 0x4075); // Ctrl+F6
    store.PutDword(HKCU, kSlot1Key, "TypeInterval", IntervalMode::Fast);
    const ProfileEntry profile = Saved("Pesca", TOptionControls());
    TOptionControls borrowed;
    ASSERT_TRUE(LoadOptions(store, borrowed, true).borrowedFirstSlot);

    SetProfileHotKey(store, true, profile.number, 0x76);
    TOptionControls own;
    EXPECT_FALSE(LoadOptions(store, own, true).borrowedFirstSlot);
    // The hotkeys as the second copy registered them, on other modifiers than the first copy's.
    EXPECT_EQ((std::vector<TShortCut>{own.hokLeft.HotKey(), own.hokRight.HotKey(), own.hokCancel.HotKey()}),
              (std::vector<TShortCut>{0x2074, 0x2075, 0x2079}));
    EXPECT_EQ(own.RadioGroup1.ItemIndex(), IntervalMode::Fast);
    EXPECT_EQ(ProfileHotKey(store, true, profile.number), 0x76);

    // Its own key now: the first copy's options no longer go there.
    store.PutDword(HKCU, kSlot1Key, "TypeInterval", IntervalMode::Hold);
    SetProfileHotKey(store, true, profile.number, 0x77);
    (void)LoadOptions(store, own, true);
    EXPECT_EQ(own.RadioGroup1.ItemIndex(), IntervalMode::Fast);
}

} // namespace
