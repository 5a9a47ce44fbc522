#include "ConfiguracoesFixture.h"
#include "platform/Errors.h"
#include "settings/ProfileKeys.h"
#include "settings/ProfileStore.h"

#include <gtest/gtest.h>

using namespace cfg;

namespace {

constexpr const char* kSlot1Key = "Software\\VOSK Tapwick 1";

// Every option away from its default, as one consistent hold-mode setting.
void SetNonDefaults(TOptionControls& c) {
    c.ckbEsconder.SetChecked(true);
    c.ckbExibir.SetChecked(true);
    c.ckbIniciaWindows.SetChecked(true);
    c.ckbBackgroundWindow.SetChecked(true);
    c.RadioGroup1.SetItemIndex(IntervalMode::Hold);
    c.ckbReativaClique.SetChecked(true);
    c.ckbFixaPonteiro.SetChecked(true);
    c.edtDelayHoras.SetText("1");
    c.edtDelayMinutos.SetText("2");
    c.edtDelaySegundos.SetText("3");
    c.edtDelayMiliSegundos.SetText("4");
    c.edtLimiteCliques.SetText("50");
    c.hokLeft.SetHotKey(Shift | F2);
    c.hokRight.SetHotKey(F3);
    c.hokCancel.SetHotKey(Alt | F4);
}

struct Values {
    bool esconder, exibir, iniciaWindows, background, fixa, rePress;
    int mode;
    std::vector<std::string> texts;
    std::vector<TShortCut> hotkeys;
    bool operator==(const Values&) const = default;
};

Values Read(const TOptionControls& c) {
    return {c.ckbEsconder.Checked(),
            c.ckbExibir.Checked(),
            c.ckbIniciaWindows.Checked(),
            c.ckbBackgroundWindow.Checked(),
            c.ckbFixaPonteiro.Checked(),
            c.ckbReativaClique.Checked(),
            c.RadioGroup1.ItemIndex(),
            {c.edtDelayHoras.Text(), c.edtDelayMinutos.Text(), c.edtDelaySegundos.Text(),
             c.edtDelayMiliSegundos.Text(), c.edtLimiteCliques.Text()},
            {c.hokLeft.HotKey(), c.hokRight.HotKey(), c.hokCancel.HotKey()}};
}

const Values kDefaults = {false,        false, false, false, false, false, 0, {"0", "0", "0", "0", "0"},
                          {F8, F9, F10}};

std::string StoredText(const FakeRegistry& registry, const std::string& key, const std::string& name) {
    const RegValue* v = registry.Get(RegRoot::CurrentUser, key, name);
    if (!v || v->type != RegType::Sz || v->data.empty())
        return "<absent>";
    return std::string(v->data.begin(), v->data.end() - 1);
}

struct ConfiguracoesConfirm : ::testing::Test, DialogTest {};

} // namespace

TEST_F(ConfiguracoesConfirm, OpeningCopiesEveryOptionAndSetsTheDependentStates) {
    SetNonDefaults(principal);
    TfrmConfiguracoes& d = Open();
    // The delays survive the reset that checking re-press makes while they are copied.
    EXPECT_EQ(Read(d), Read(principal));
    EXPECT_TRUE(d.ckbReativaClique.Enabled());
    EXPECT_TRUE(d.edtDelayHoras.Enabled());
    EXPECT_FALSE(d.edtDelayMiliSegundos.Enabled());
    EXPECT_FALSE(d.ckbFixaPonteiro.Enabled());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(main.registry.writes.empty());
}

TEST_F(ConfiguracoesConfirm, OpeningChecksTheCopiedNumbers) {
    principal.edtDelayHoras.SetText("800"); // as a stored key may hold it
    TfrmConfiguracoes& d = Open();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Valor máximo disponivel é 720 h!"});
    EXPECT_EQ(d.edtDelayHoras.Text(), "720");
    EXPECT_EQ(principal.edtDelayHoras.Text(), "800");
}

TEST_F(ConfiguracoesConfirm, AnErrorWhileOpeningStopsTheCopyAndIsShown) {
    SetNonDefaults(principal);
    principal.edtDelayMinutos.SetText("abc");
    TfrmConfiguracoes& d = Open();
    EXPECT_EQ(Messages(), std::vector<std::string>{"'abc' is not a valid integer value"});
    EXPECT_TRUE(main.dialogs.Errors().empty());
    EXPECT_EQ(d.edtDelayHoras.Text(), "1");
    // What comes after the failing field keeps the layout's values.
    EXPECT_EQ(d.edtDelaySegundos.Text(), "0");
    EXPECT_EQ(d.edtLimiteCliques.Text(), "0");
    EXPECT_EQ(d.hokLeft.HotKey(), F8);
}

TEST(ConfiguracoesConfirmCases, IntervalChecksKeepTheDialogOpenUntilAPeriodIsGiven) {
    const std::string fill = "Preencha ao menos um Intervalo Avançado!";
    const std::string least = "Valor mínimo disponivel é 20 ms!";
    enum Focus { None, Hours, Milliseconds };
    struct Case {
        int mode;
        bool rePress;
        const char *h, *m, *s, *ms;
        const std::string* message; // nullptr: accepted
        Focus focus;
        const char* msAfter;
    };
    const Case cases[] = {
        {IntervalMode::Advanced, false, "0", "0", "0", "0", &fill, Hours, "0"},
        {IntervalMode::Advanced, false, "0", "0", "0", "10", &least, Milliseconds, "20"},
        {IntervalMode::Advanced, false, "0", "0", "0", "19", &least, Milliseconds, "20"},
        {IntervalMode::Advanced, false, "0", "0", "0", "20", nullptr, None, "20"},
        {IntervalMode::Advanced, false, "0", "0", "1", "0", nullptr, None, "0"},
        {IntervalMode::Advanced, false, "1", "0", "0", "5", nullptr, None, "5"},
        {IntervalMode::Hold, true, "0", "0", "0", "0", &fill, Hours, "0"},
        {IntervalMode::Hold, true, "0", "0", "1", "0", nullptr, None, "0"},
        // The milliseconds play no part in the re-press period, so only the first check applies.
        {IntervalMode::Hold, true, "0", "0", "0", "5", nullptr, None, "5"},
        {IntervalMode::Hold, false, "0", "0", "0", "0", nullptr, None, "0"},
        {IntervalMode::Normal, false, "0", "0", "0", "0", nullptr, None, "0"},
        {IntervalMode::Fast, false, "0", "0", "0", "0", nullptr, None, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mode << (c.rePress ? "+re-press " : " ") << c.h << "," << c.m
                                          << "," << c.s << "," << c.ms);
        DialogTest t;
        TfrmConfiguracoes& d = t.Open();
        FocusProbe hours, ms;
        d.edtDelayHoras.Bind(&hours);
        d.edtDelayMiliSegundos.Bind(&ms);
        d.RadioGroup1.SetItemIndex(c.mode);
        d.ckbReativaClique.SetChecked(c.rePress);
        d.edtDelayHoras.SetText(c.h);
        d.edtDelayMinutos.SetText(c.m);
        d.edtDelaySegundos.SetText(c.s);
        d.edtDelayMiliSegundos.SetText(c.ms);

        d.bbtConfirma.Click();
        EXPECT_EQ(t.Messages(),
                  c.message ? std::vector<std::string>{*c.message} : std::vector<std::string>{});
        EXPECT_EQ(hours.focusCalls, c.focus == Hours ? 1 : 0);
        EXPECT_EQ(ms.focusCalls, c.focus == Milliseconds ? 1 : 0);
        EXPECT_EQ(d.edtDelayMiliSegundos.Text(), c.msAfter);
        // A refused period applies and saves nothing.
        EXPECT_EQ(t.Closed(), c.message == nullptr);
        EXPECT_EQ(t.principal.RadioGroup1.ItemIndex(), c.message ? IntervalMode::Normal : c.mode);
        EXPECT_EQ(t.main.registry.writes.empty(), c.message != nullptr);
    }
}

// Two or three clicks at each event need 60 or 90 ms: a shorter advanced period is refused at "Confirma",
// the milliseconds focused and left as typed, rather than at the next start.
TEST(ConfiguracoesConfirmCases, ADoubleOrTripleClickIsRefusedAPeriodTooShortForIt) {
    const std::string doubleTooShort =
        "Tempo do clique é inválido para cliques duplos, valor deve ser maior ou igual a 60 ms!";
    const std::string tripleTooShort =
        "Tempo do clique é inválido para cliques triplos, valor deve ser maior ou igual a 90 ms!";
    struct Case {
        int clicksIndex; // rgCliquesPorVez: 1 "Duplo", 2 "Triplo"
        int mode;
        const char *s, *ms;
        const std::string* message; // nullptr: accepted
    };
    const Case cases[] = {
        {1, IntervalMode::Advanced, "0", "59", &doubleTooShort},
        {1, IntervalMode::Advanced, "0", "60", nullptr},
        {2, IntervalMode::Advanced, "0", "89", &tripleTooShort},
        {2, IntervalMode::Advanced, "0", "90", nullptr},
        {2, IntervalMode::Advanced, "1", "0", nullptr},
        {2, IntervalMode::Fast, "0", "20", nullptr}, // only the advanced period is checked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.clicksIndex << " " << c.mode << " " << c.s << "," << c.ms);
        DialogTest t;
        TfrmConfiguracoes& d = t.Open();
        FocusProbe ms;
        d.edtDelayMiliSegundos.Bind(&ms);
        d.rgCliquesPorVez.SetItemIndex(c.clicksIndex);
        d.RadioGroup1.SetItemIndex(c.mode);
        d.edtDelaySegundos.SetText(c.s);
        d.edtDelayMiliSegundos.SetText(c.ms);

        d.bbtConfirma.Click();
        EXPECT_EQ(t.Messages(),
                  c.message ? std::vector<std::string>{*c.message} : std::vector<std::string>{});
        EXPECT_EQ(ms.focusCalls, c.message ? 1 : 0);
        EXPECT_EQ(d.edtDelayMiliSegundos.Text(), c.ms);
        EXPECT_EQ(t.Closed(), c.message == nullptr);
        EXPECT_EQ(t.main.registry.writes.empty(), c.message != nullptr);
    }
}

TEST_F(ConfiguracoesConfirm, ADelayThatIsNoNumberStopsTheConfirmation) {
    TfrmConfiguracoes& d = Open();
    d.RadioGroup1.SetItemIndex(IntervalMode::Advanced);
    EXPECT_THROW(d.edtDelaySegundos.SetText("5x"), EConvertError);
    EXPECT_THROW(d.bbtConfirma.Click(), EConvertError);
    EXPECT_FALSE(Closed());
    EXPECT_EQ(principal.RadioGroup1.ItemIndex(), IntervalMode::Normal);
    EXPECT_TRUE(main.registry.writes.empty());
}

TEST(ConfiguracoesConfirmCases, ConfirmingAppliesAndSavesEveryOptionIntoTheSlotsOwnKey) {
    struct Case {
        int runningCopies;
        const char* savedTo;
        const char* untouched;
        const char* autoStartValue;
    };
    const Case cases[] = {
        {1, "Software\\VOSK Tapwick 1", "Software\\VOSK Tapwick 2", "VOSKTapwickAutoStart1"},
        // A second copy that read the first copy's options at start still saves into its own key.
        {2, "Software\\VOSK Tapwick 2", "Software\\VOSK Tapwick 1", "VOSKTapwickAutoStart2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedTo);
        DialogTest t(c.runningCopies);
        TfrmConfiguracoes& d = t.Open();
        SetNonDefaults(d);
        d.bbtConfirma.Click();

        EXPECT_TRUE(t.Messages().empty());
        EXPECT_EQ(Read(t.principal), Read(d));
        const RegValue* entry = t.main.registry.Get(RegRoot::LocalMachine, kRunKey, c.autoStartValue);
        EXPECT_NE(entry, nullptr);
        EXPECT_EQ(t.main.registry.writes.size(), 15u); // the start-with-Windows entry and fourteen options
        EXPECT_EQ(StoredText(t.main.registry, c.savedTo, "DelayHours"), "1");
        EXPECT_EQ(StoredText(t.main.registry, c.savedTo, "ClickLimit"), "50");
        EXPECT_FALSE(t.main.registry.HasKey(RegRoot::CurrentUser, c.untouched));
        EXPECT_EQ(t.dialogWindow.closeCalls, 1);
    }
}

TEST_F(ConfiguracoesConfirm, ConfirmingWithoutChangesOnlySaves) {
    SetNonDefaults(principal);
    TfrmConfiguracoes& d = Open();
    d.bbtConfirma.Click();
    EXPECT_TRUE(Messages().empty());
    // No main-window handler ran: the start-with-Windows entry was not written again.
    EXPECT_EQ(
        main.registry.writes,
        (std::vector<std::string>{"MinOnRun", "ShowOnStop", "HoldPointer", "BackgroundWindow", "TypeInterval",
                                  "ReActiveClick", "DelayHours", "DelayMins", "DelaySecs", "DelayMiliSecs",
                                  "ClickLimit", "HKLeft", "HKRight", "HKCancel"}));
    EXPECT_TRUE(Closed());
}

TEST_F(ConfiguracoesConfirm, AStartWithWindowsEntryThatCannotBeWrittenIsToldAfterTheCopyAndTheSave) {
    main.registry.refuseWrites.insert("VOSKTAPWICKAUTOSTART1");
    TfrmConfiguracoes& d = Open();
    SetNonDefaults(d);
    d.bbtConfirma.Click();

    EXPECT_EQ(Messages(), std::vector<std::string>{"Failed to set data for 'VOSKTapwickAutoStart1'"});
    EXPECT_TRUE(main.dialogs.Errors().empty());
    EXPECT_EQ(Read(principal), Read(d));
    EXPECT_EQ(main.registry.writes.size(), 14u);
    EXPECT_EQ(StoredText(main.registry, kSlot1Key, "ClickLimit"), "50");
    EXPECT_EQ(dialogWindow.closeCalls, 1);
}

TEST_F(ConfiguracoesConfirm, ARefusedSaveIsShownAndTheDialogCloses) {
    main.registry.refuseWrites.insert("DELAYHOURS");
    TfrmConfiguracoes& d = Open();
    SetNonDefaults(d);
    d.bbtConfirma.Click();

    EXPECT_EQ(Messages(), std::vector<std::string>{"Failed to set data for 'DelayHours'"});
    EXPECT_EQ(Read(principal), Read(d));
    EXPECT_EQ(StoredText(main.registry, kSlot1Key, "DelayMins"), "<absent>");
    EXPECT_EQ(dialogWindow.closeCalls, 1);
}

TEST_F(ConfiguracoesConfirm, CancellingChangesNothing) {
    TfrmConfiguracoes& d = Open();
    SetNonDefaults(d);
    d.bbtCancela.Click();
    EXPECT_EQ(Read(principal), kDefaults);
    EXPECT_TRUE(main.registry.writes.empty());
    EXPECT_EQ(dialogWindow.closeCalls, 1);
}

TEST(ConfiguracoesConfirmCases, AHotKeyTheOtherRunningCopyHoldsIsRefusedAtConfirma) {
    constexpr TShortCut K = 0x4B, SideButton1 = 0x05;
    struct Case {
        const char* name;
        bool second; // this copy is slot 2 (slot 1 runs); otherwise slot 1, and slot 2 may run
        bool otherRuns;
        bool otherHasKey; // the other slot's key exists, holding HKLeft = the value below
        TShortCut otherLeft;
        TShortCut edited;               // what this copy's "Clique Direito" is given
        const char* told;               // nullptr: confirmed
        bool otherAnyModifiers = false; // the other copy's hotkeys hold while a modifier is down
    };
    const Case cases[] = {
        {"slot 1's stored key", true, true, true, Ctrl | K, Ctrl | K,
         "A tecla Ctrl+K já é usada pela outra cópia do Tapwick."},
        {"slot 1's default, no key of its own", true, true, false, 0, F8,
         "A tecla F8 já é usada pela outra cópia do Tapwick."},
        {"slot 2's side button", false, true, true, SideButton1, SideButton1,
         "A tecla Botão lateral 1 já é usada pela outra cópia do Tapwick."},
        {"another key", false, true, true, SideButton1, Shift | SideButton1, nullptr},
        {"slot 2 gone", false, false, true, SideButton1, SideButton1, nullptr},
        {"slot 2 on slot 1's options", false, true, false, 0, F1, nullptr},
        {"slot 2 on slot 1's options, shifted", false, true, false, 0, Shift | F8,
         "A tecla Shift+F8 já é usada pela outra cópia do Tapwick."},
        {"a chord of the other copy's plain key", false, true, true, K, Ctrl | K,
         "A tecla Ctrl+K já é usada pela outra cópia do Tapwick.", true},
        {"no chords without the option", false, true, true, K, Ctrl | K, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMainWindow main;
        const bool otherSecond = !c.second;
        const std::string slot2Key = "Software\\VOSK Tapwick 2";
        const std::string otherKey = otherSecond ? slot2Key : kSlot1Key;
        if (c.otherHasKey) { // its other keys apart from this copy's
            main.registry.PutDword(RegRoot::CurrentUser, otherKey, "HKLeft", c.otherLeft);
            main.registry.PutDword(RegRoot::CurrentUser, otherKey, "HKRight", Shift | F9);
            main.registry.PutDword(RegRoot::CurrentUser, otherKey, "HKCancel", Shift | F10);
            if (c.otherAnyModifiers)
                main.registry.PutDword(RegRoot::CurrentUser, otherKey, "HotKeyAnyModifiers", 1);
        }
        if (c.second) // this copy's own key, with the defaults
            main.registry.keys[FakeRegistry::KeyId(RegRoot::CurrentUser, slot2Key)];
        if (c.otherRuns)
            main.claims.held.insert(kSlotClaimNames[otherSecond ? 1 : 0]);
        main.Create();
        ASSERT_EQ(main.form->SecondInstance(), c.second);
        FakeFormWindow window;
        TfrmConfiguracoes dialog(*main.form, main.platform, c.second);
        dialog.AttachWindow(&window);
        dialog.FormCreate();
        main.dialogs.shown.clear();
        dialog.hokRight.SetHotKey(c.edited);
        dialog.bbtConfirma.Click();
        if (c.told) {
            EXPECT_EQ(main.dialogs.Messages(), std::vector<std::string>{c.told});
            EXPECT_EQ(window.closeCalls, 0);
            EXPECT_EQ(main.form->hokRight.HotKey(), F9);
        } else {
            EXPECT_TRUE(main.dialogs.Messages().empty());
            EXPECT_GT(window.closeCalls, 0);
            EXPECT_EQ(main.form->hokRight.HotKey(), c.edited);
        }
    }
}

TEST_F(ConfiguracoesConfirm, AHotKeyOneOfThisCopysProfilesHasIsRefusedAtConfirma) {
    constexpr TShortCut J = 0x4A, K = 0x4B;
    SaveProfile(main.registry, "Pesca", TOptionControls());
    SetProfileHotKey(main.registry, false, 1, Ctrl | K);
    SetProfileHotKey(main.registry, true, 1, Ctrl | J); // the second copy's, which does not run
    TfrmConfiguracoes& d = Open();
    d.hokMiddle.SetHotKey(Ctrl | K);
    d.bbtConfirma.Click();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Tecla de atalho já está sendo utilizado em outro clique!!!"});
    EXPECT_FALSE(Closed());
    EXPECT_EQ(principal.hokMiddle.HotKey(), 0);

    d.hokMiddle.SetHotKey(Ctrl | J);
    d.bbtConfirma.Click();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(principal.hokMiddle.HotKey(), Ctrl | J);
}
