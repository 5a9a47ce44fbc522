#include "fakes/FakePlatform.h"
#include "principal/hotkeys/ShortCut.h"

#include <gtest/gtest.h>

namespace {
constexpr TShortCut F1 = 0x70, F5 = 0x74, F8 = 0x77, F9 = 0x78, F10 = 0x79, F12 = 0x7B, F13 = 0x7C;
constexpr TShortCut Shift = ShortCutBit::Shift, Ctrl = ShortCutBit::Ctrl, Alt = ShortCutBit::Alt;
constexpr auto hkShift = THKModifier::hkShift, hkCtrl = THKModifier::hkCtrl, hkAlt = THKModifier::hkAlt,
               hkExt = THKModifier::hkExt;

std::string Register(int id, std::uint32_t flags, std::uint32_t key) {
    return "register " + std::to_string(id) + " " + std::to_string(flags) + " " + std::to_string(key);
}

enum class Slot { First, SecondWithOwnKey, SecondFallingBack };

// A main window about to start as the given slot, its hotkey fields preset (no stored value replaces them).
struct StartingWindow : FakeMainWindow {
    StartingWindow(Slot slot, TShortCut left, TShortCut right, TShortCut cancel) {
        if (slot != Slot::First)
            FirstSlotHeldElsewhere();
        if (slot == Slot::SecondWithOwnKey)
            registry.keys[FakeRegistry::KeyId(RegRoot::CurrentUser, "Software\\VOSK Tapwick 2")];
        form->hokLeft.SetHotKey(left);
        form->hokRight.SetHotKey(right);
        form->hokCancel.SetHotKey(cancel);
    }
};
} // namespace

TEST(HotKeyName, NamesEveryPlainKeyAndButtonButNoChord) {
    const std::pair<TShortCut, const char*> cases[] = {
        {F1, "F1"},
        {F8, "F8"},
        {F12, "F12"},
        {F13, "F13"},
        {0x87, "F24"},
        {'K', "K"},
        {'7', "7"},
        {0x60, "Num 0"},
        {0x13, "Pause"},
        {0x20, "Espaço"},
        {0x25, "Seta para a esquerda"},
        {0x04, "Botão do meio"},
        {0x05, "Botão lateral 1"},
        {0x06, "Botão lateral 2"},
        {0x07, ""}, // no key
        {0, ""},
        {Shift | F1, ""},
        {Alt | F8, ""},
        {0x0170, ""}, // bits 8-12 count too
    };
    for (const auto& [value, name] : cases)
        EXPECT_EQ(HotKeyName(value), name) << value;
    SetLanguage(Language::English);
    EXPECT_EQ(HotKeyName(0x05), "Side button 1");
    EXPECT_EQ(HotKeyName(0x20), "Space");
    SetLanguage(Language::Portuguese);
}

TEST(ModifierFlags, TranslateBothWays) {
    const std::pair<THKModifiers, std::uint32_t> toFlags[] = {
        {{}, 0},
        {{hkShift}, 4},
        {{hkCtrl}, 2},
        {{hkAlt}, 1},
        {{hkExt}, 8},
        {{hkShift, hkAlt}, 5},
        {{hkShift, hkCtrl, hkAlt, hkExt}, 15},
    };
    for (const auto& [modifiers, flags] : toFlags)
        EXPECT_EQ(ModifiersToModFlags(modifiers), flags);

    const std::pair<std::uint32_t, THKModifiers> toModifiers[] = {
        {1, {hkAlt}}, {2, {hkCtrl}}, {4, {hkShift}}, {8, {hkExt}}, // one flag: its member
        {0, {}},      {3, {}},       {5, {}},        {15, {}},     {16, {}},
    };
    for (const auto& [flags, modifiers] : toModifiers)
        EXPECT_EQ(ModFlagsToModifiers(flags), modifiers) << flags;
}

TEST(RegisteredKeyCode, DropsTheOneModifierOfAKeyAndPassesTheRestWhole) {
    const std::pair<TShortCut, std::uint32_t> cases[] = {
        {F8, F8},
        {0x41, 0x41},
        {Alt | F1, F1},
        {Alt | F13, F13},
        {Alt | (F1 - 1), F1 - 1},
        {Alt | (F13 + 1), F13 + 1},
        {Ctrl | F1, F1},
        {Ctrl | F13, F13},
        {Ctrl | 0x4B, 0x4B},
        {Shift | F13, F13},
        {Shift | 0x41, 0x41},
        {Shift | 0x05, 0x05},             // side button 1
        {Shift | 0x0141, Shift | 0x0141}, // bits 8-12 set: not a key
        {Ctrl | Alt | F5, Ctrl | Alt | F5},
        {Shift | Alt | F5, Shift | Alt | F5},
    };
    for (const auto& [value, key] : cases)
        EXPECT_EQ(RegisteredKeyCode(value), key) << value;
}

TEST(SetupHotKeys, TranslatesAFieldIntoItsRegistrationAndShiftsASecondCopysBorrowedKeys) {
    struct Case {
        TShortCut value;
        Slot slot;
        std::uint32_t flags;
        std::uint32_t key;
        TShortCut fieldAfterwards;
    };
    const Case cases[] = {
        {F8, Slot::First, 0, F8, F8},
        {Ctrl | F5, Slot::First, ModFlag::Control, F5, Ctrl | F5},
        {Alt | F12, Slot::First, ModFlag::Alt, F12, Alt | F12},
        {Shift | F13, Slot::First, ModFlag::Shift, F13, Shift | F13},
        {Shift | 0x41, Slot::First, ModFlag::Shift, 0x41, Shift | 0x41},
        {Ctrl | 0x4B, Slot::First, ModFlag::Control, 0x4B, Ctrl | 0x4B},
        {0x13, Slot::First, 0, 0x13, 0x13},
        {0x05, Slot::First, 0, 0x05, 0x05},
        {0x06, Slot::SecondFallingBack, ModFlag::Shift, 0x06, Shift | 0x06},
        {Ctrl | Alt | F5, Slot::First, ModFlag::Alt | ModFlag::Control, Ctrl | Alt | F5, Ctrl | Alt | F5},
        {F8, Slot::SecondWithOwnKey, 0, F8, F8},
        {F8, Slot::SecondFallingBack, ModFlag::Shift, F8, Shift | F8},
        {Shift | F8, Slot::SecondFallingBack, ModFlag::Control, F8, Ctrl | F8},
        {Alt | F8, Slot::SecondFallingBack, ModFlag::Shift, F8, Shift | F8},
        {Ctrl | F8, Slot::SecondFallingBack, ModFlag::Shift, F8, Shift | F8},
        {Ctrl | Alt | F5, Slot::SecondFallingBack, ModFlag::Alt | ModFlag::Control, F5, F5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " slot " << int(c.slot));
        StartingWindow w(c.slot, c.value, 0, 0);
        w.Create();
        EXPECT_EQ(w.hotkeys.calls, std::vector<std::string>{Register(1, c.flags, c.key)});
        EXPECT_EQ(w.form->hokLeft.HotKey(), c.fieldAfterwards);
    }
}

TEST(SetupHotKeys, RegistersOnTheMainWindow) {
    StartingWindow w(Slot::First, F8, F9, F10);
    w.window.handle = static_cast<WindowHandle>(0x1234);
    w.Create();
    ASSERT_EQ(w.hotkeys.registered.size(), 3u);
    for (const auto& r : w.hotkeys.registered)
        EXPECT_EQ(r.window, w.window.handle);
}

TEST(SetupHotKeys, ReportsEachRefusalAtOnceAndTriesTheNextKey) {
    StartingWindow w(Slot::First, F8, Ctrl | Alt | F5, F10);
    w.hotkeys.takenByOthers.insert({0, F10});
    std::vector<std::size_t> attemptsAtEachMessage;
    w.dialogs.whileMessageBox = [&] { attemptsAtEachMessage.push_back(w.hotkeys.calls.size()); };
    w.Create();

    // A shortcut with a modifier has no name: its message ends in the blank.
    EXPECT_EQ(w.dialogs.Messages(),
              (std::vector<std::string>{"Erro criar tecla de atalho ", "Erro criar tecla de atalho F10"}));
    EXPECT_EQ(attemptsAtEachMessage, (std::vector<std::size_t>{2, 3}));
    ASSERT_EQ(w.hotkeys.registered.size(), 1u);
    EXPECT_EQ(w.hotkeys.registered[0].id, 1);
}

TEST(SetupHotKeys, AnEmptyFieldIsNeitherRegisteredNorReported) {
    for (Slot slot : {Slot::First, Slot::SecondFallingBack}) {
        SCOPED_TRACE(int(slot));
        const std::uint32_t flags = slot == Slot::First ? 0 : ModFlag::Shift;
        StartingWindow w(slot, F8, 0, F10);
        w.Create();
        EXPECT_EQ(w.hotkeys.calls,
                  (std::vector<std::string>{Register(1, flags, F8), Register(3, flags, F10)}));
        EXPECT_TRUE(w.dialogs.shown.empty());
        EXPECT_EQ(w.form->hokRight.HotKey(), 0); // stays empty, also through the shift
    }
}

TEST(SetupHotKeys, AShiftedKeyTheFirstCopyAlreadyHoldsIsRefused) {
    // The first copy holds F8 and Shift+F8 (and F10); the second copy reads its options.
    FakeMainWindow w;
    w.FirstSlotHeldElsewhere();
    w.registry.PutDword(RegRoot::CurrentUser, "Software\\VOSK Tapwick 1", "HKLeft", F8);
    w.registry.PutDword(RegRoot::CurrentUser, "Software\\VOSK Tapwick 1", "HKRight", Shift | F8);
    w.hotkeys.takenByOthers = {{0, F8}, {ModFlag::Shift, F8}, {0, F10}};
    w.Create();

    EXPECT_EQ(w.hotkeys.calls,
              (std::vector<std::string>{Register(1, ModFlag::Shift, F8), Register(2, ModFlag::Control, F8),
                                        Register(3, ModFlag::Shift, F10)}));
    EXPECT_EQ(w.dialogs.Messages(), std::vector<std::string>{"Erro criar tecla de atalho "});
    EXPECT_EQ(w.form->hokLeft.HotKey(), Shift | F8);
    EXPECT_EQ(w.form->hokRight.HotKey(), Ctrl | F8);
    EXPECT_EQ(w.form->hokCancel.HotKey(), Shift | F10);
}

TEST(SetupHotKeys, TheMiddleRunsKeyIsTheFourthAndGoesLikeTheOthers) {
    constexpr TShortCut F7 = 0x76;
    {
        SCOPED_TRACE("registered as 4, started by it, given back with the others");
        StartingWindow w(Slot::First, F8, F9, F10);
        w.form->hokMiddle.SetHotKey(F7);
        w.Create();
        EXPECT_EQ(w.hotkeys.calls.back(), Register(4, 0, F7));
        w.form->WMHotKey(4);
        EXPECT_EQ(w.form->lblStatus.Caption(), " Status: clique do meio ativado");
        w.hotkeys.calls.clear();
        w.form->FormDestroy();
        EXPECT_EQ(w.hotkeys.calls, (std::vector<std::string>{"unregister 1", "unregister 2", "unregister 3",
                                                             "unregister 4", "unregister 5"}));
    }
    {
        SCOPED_TRACE("the key run's is the fifth");
        StartingWindow w(Slot::First, F8, F9, F10);
        w.form->hokKey.SetHotKey(Ctrl | F7);
        w.Create();
        EXPECT_EQ(w.hotkeys.calls.back(), Register(5, 2, F7));
    }
    {
        SCOPED_TRACE("shifted with a second copy's borrowed keys");
        StartingWindow w(Slot::SecondFallingBack, F8, F9, F10);
        w.form->hokMiddle.SetHotKey(F7);
        w.Create();
        EXPECT_EQ(w.hotkeys.calls.back(), Register(4, ModFlag::Shift, F7));
        EXPECT_EQ(w.form->hokMiddle.HotKey(), Shift | F7);
    }
    {
        SCOPED_TRACE("refused and reported");
        StartingWindow w(Slot::First, F8, F9, F10);
        w.form->hokMiddle.SetHotKey(F7);
        w.hotkeys.takenByOthers.insert({0, F7});
        w.Create();
        EXPECT_EQ(w.dialogs.Messages(), std::vector<std::string>{"Erro criar tecla de atalho F7"});
    }
    {
        SCOPED_TRACE("empty by default: nothing registered, nothing said");
        StartingWindow w(Slot::SecondFallingBack, F8, F9, F10);
        w.Create();
        EXPECT_EQ(w.hotkeys.registered.size(), 3u);
        EXPECT_TRUE(w.dialogs.shown.empty());
        EXPECT_EQ(w.form->hokMiddle.HotKey(), 0);
    }
}

TEST(SetupHotKeys, WithAnyModifiersAPlainHotKeyIsAlsoRegisteredUnderEachHeldChord) {
    // The right run's hotkey is Ctrl with the left run's button: a chord never takes a hotkey's own key.
    StartingWindow w(Slot::First, 0x05, Ctrl | 0x05, 'K');
    w.form->ckbAtalhosComModificadores.SetChecked(true);
    // Another program holds Ctrl+K: that chord is skipped without a word.
    w.hotkeys.takenByOthers.insert({ModFlag::Control, 'K'});
    w.Create();
    const auto chords = [](int id, std::uint32_t key) {
        std::vector<std::string> calls;
        for (std::uint32_t flags : {1u, 4u, 3u, 5u, 6u, 7u}) // Ctrl alone is taken
            calls.push_back(Register(id, flags, key));
        return calls;
    };
    // Every hotkey first, then the chords; a hotkey with a modifier stays as it is.
    std::vector<std::string> expected = {Register(1, 0, 0x05), Register(2, ModFlag::Control, 0x05),
                                         Register(3, 0, 'K')};
    for (const auto& chord : {chords(1, 0x05), chords(3, 'K')})
        expected.insert(expected.end(), chord.begin(), chord.end());
    std::vector<std::string> registered;
    for (const auto& r : w.hotkeys.registered)
        registered.push_back(Register(r.id & 0xFF, r.modFlags, r.key));
    EXPECT_EQ(registered, expected);
    EXPECT_TRUE(w.dialogs.shown.empty());

    // Each chord starts its hotkey's run, and the settings dialog's turn takes them all away.
    const FakeHotKeys::Registration* shiftK = w.hotkeys.Find(ModFlag::Shift, 'K');
    ASSERT_NE(shiftK, nullptr);
    w.form->WMHotKey(static_cast<std::uint32_t>(w.hotkeys.Find(ModFlag::Alt, 0x05)->id));
    EXPECT_EQ(w.form->lblStatus.Caption(), " Status: clique esquerdo ativado");
    w.form->WMHotKey(static_cast<std::uint32_t>(shiftK->id));
    EXPECT_EQ(w.form->lblStatus.Caption(), " Status: cliques desativados");
    w.form->FormDestroy();
    EXPECT_TRUE(w.hotkeys.registered.empty());
}

TEST(SetupHotKeys, WithoutAnyModifiersNothingMoreIsRegisteredOrUnregistered) {
    StartingWindow w(Slot::First, 'K', F9, F10);
    w.Create();
    EXPECT_EQ(w.hotkeys.registered.size(), 3u);
    w.hotkeys.calls.clear();
    w.form->FormDestroy();
    EXPECT_EQ(w.hotkeys.calls, (std::vector<std::string>{"unregister 1", "unregister 2", "unregister 3",
                                                         "unregister 4", "unregister 5"}));
}

TEST(StoredHotKeys, AMouseButtonLoadsAndAKeyNoFieldHoldsIsToldAndKeepsTheDefault) {
    struct Case {
        const char* name;
        std::uint32_t stored;
        bool loads;
    };
    const Case cases[] = {
        {"HKLeft", 0x05, true},            // side button 1
        {"HKRight", Shift | 0x06, true},   // Shift+side button 2
        {"HKMiddle", 0x04, true},          // the middle button
        {"HKCancel", Ctrl | 0x4B, true},   // Ctrl+K
        {"HKLeft", 0x13, true},            // Pause
        {"HKLeft", Ctrl | Alt | F5, true}, // a chord as earlier versions wrote it: refused when registered
        {"HKLeft", 0x01, false},           // the left button
        {"HKMiddle", Ctrl | 0x02, false},  // the right button
        {"HKRight", 0x11, false},          // Ctrl alone
        {"HKCancel", 0xA4, false},         // left Alt alone
        {"HKLeft", 0x5B, false},           // Windows alone
        {"HKMiddle", 0x07, false},         // a code of no key
        {"HKKey", Alt | 0x0D, true},       // Alt+Enter
        {"HKKey", 0x10, false},            // Shift alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " stored as " + std::to_string(c.stored));
        FakeMainWindow w;
        w.registry.PutDword(RegRoot::CurrentUser, "Software\\VOSK Tapwick 1", c.name, c.stored);
        w.Create();
        const TOptionControls defaults;
        TShortCut shown = 0, byDefault = 0;
        for (const auto& [field, name] : {std::pair{&TOptionControls::hokLeft, "HKLeft"},
                                          {&TOptionControls::hokRight, "HKRight"},
                                          {&TOptionControls::hokCancel, "HKCancel"},
                                          {&TOptionControls::hokMiddle, "HKMiddle"},
                                          {&TOptionControls::hokKey, "HKKey"}})
            if (std::string(name) == c.name) {
                shown = (w.form.get()->*field).HotKey();
                byDefault = (defaults.*field).HotKey();
            }
        if (c.loads) {
            EXPECT_EQ(shown, c.stored);
            EXPECT_TRUE(w.dialogs.Errors().empty());
        } else {
            EXPECT_EQ(shown, byDefault);
            EXPECT_EQ(w.dialogs.Errors(),
                      std::vector<std::string>{"Invalid data type for '" + std::string(c.name) + "'"});
        }
    }
}
