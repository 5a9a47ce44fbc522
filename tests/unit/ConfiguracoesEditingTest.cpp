#include "ConfiguracoesFixture.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace cfg;

namespace {

struct ConfiguracoesEditing : ::testing::Test, DialogTest {
    TfrmConfiguracoes& d = Open();

    void SetDelays(const char* hours, const char* minutes, const char* seconds, const char* ms) {
        d.edtDelayHoras.SetText(hours);
        d.edtDelayMinutos.SetText(minutes);
        d.edtDelaySegundos.SetText(seconds);
        d.edtDelayMiliSegundos.SetText(ms);
    }
    std::vector<std::string> Delays() const {
        return {d.edtDelayHoras.Text(), d.edtDelayMinutos.Text(), d.edtDelaySegundos.Text(),
                d.edtDelayMiliSegundos.Text()};
    }
};

using EditField = TEdit TOptionControls::*;
constexpr EditField kNumberFields[] = {
    &TOptionControls::edtDelayHoras, &TOptionControls::edtDelayMinutos, &TOptionControls::edtDelaySegundos,
    &TOptionControls::edtDelayMiliSegundos, &TOptionControls::edtLimiteCliques};

} // namespace

// The user types one character at a time: each prefix is a change of its own.
TEST_F(ConfiguracoesEditing, NumberAboveTheMaximumIsReplacedAsItIsTyped) {
    struct Case {
        EditField field;
        const char* typed;
        const char* left;
        const char* message; // nullptr: none
    };
    const Case cases[] = {
        {&TOptionControls::edtDelayHoras, "721", "720", "Valor máximo disponivel é 720 h!"},
        {&TOptionControls::edtDelayHoras, "720", "720", nullptr},
        {&TOptionControls::edtDelayMinutos, "60", "59", "Valor máximo disponivel é 59 min!"},
        {&TOptionControls::edtDelayMinutos, "59", "59", nullptr},
        {&TOptionControls::edtDelaySegundos, "60", "59", "Valor máximo disponivel é 59 s!"},
        {&TOptionControls::edtDelaySegundos, "59", "59", nullptr},
        {&TOptionControls::edtDelayMiliSegundos, "1000", "999", "Valor máximo disponivel é 999 ms!"},
        {&TOptionControls::edtDelayMiliSegundos, "999", "999", nullptr},
        // Too many clicks falls back to no limit, not to the largest limit.
        {&TOptionControls::edtLimiteCliques, "1000001", "0", "Valor máximo disponivel é 1.000.000!"},
        {&TOptionControls::edtLimiteCliques, "1000000", "1000000", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TEdit& field = d.*c.field;
        field.SetText("");
        main.dialogs.shown.clear();
        const std::string typed = c.typed;
        for (std::size_t n = 1; n <= typed.size(); ++n)
            field.SetText(typed.substr(0, n));
        EXPECT_EQ(field.Text(), c.left);
        EXPECT_EQ(Messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

TEST_F(ConfiguracoesEditing, PastedTextThatIsNoNumberRaisesTheConversionError) {
    try {
        d.edtDelayMinutos.SetText("1a");
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'1a' is not a valid integer value");
    }
    EXPECT_EQ(d.edtDelayMinutos.Text(), "1a");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ConfiguracoesEditing, NumberFieldsTakeOnlyDigitsAndGetZeroWhenLeftEmpty) {
    for (EditField f : kNumberFields) {
        TEdit& field = d.*f;
        // Backspace and the characters of Ctrl+A, C, V, X and Z edit the field: the filter passes them.
        for (char key : {'0', '5', '9', '\b', '\x01', '\x03', '\x16', '\x18', '\x1A'})
            EXPECT_EQ(field.KeyPress(key), key);
        for (char key : {'a', '-', '+', ' ', '.', ',', '/', ':', '\x7F'})
            EXPECT_EQ(field.KeyPress(key), 0) << int(key);

        field.SetText("7");
        field.Exit();
        EXPECT_EQ(field.Text(), "7");
        field.SetText("");
        field.Exit();
        EXPECT_EQ(field.Text(), "0");
    }
    EXPECT_TRUE(Messages().empty());
}

// Every mode reached from every other keeps the dependent controls as the mode requires.
TEST_F(ConfiguracoesEditing, IntervalModeEnablesItsFields) {
    struct State {
        const char* name;
        int mode;
        bool rePress;
        // Expected: the re-press box enabled; the hours/minutes/seconds fields and their labels; the
        // milliseconds field and its label.
        bool rePressEnabled, hmsEnabled, msEnabled;
    };
    const State states[] = {
        {"normal", IntervalMode::Normal, false, false, false, false},
        {"fast", IntervalMode::Fast, false, false, false, false},
        {"hold", IntervalMode::Hold, false, true, false, false},
        {"hold with re-press", IntervalMode::Hold, true, true, true, false},
        {"advanced", IntervalMode::Advanced, false, false, true, true},
    };
    auto enter = [&](const State& s) {
        d.RadioGroup1.SetItemIndex(s.mode);
        d.ckbReativaClique.SetChecked(s.rePress);
    };
    for (const State& from : states) {
        for (const State& to : states) {
            SCOPED_TRACE(std::string(from.name) + " -> " + to.name);
            enter(from);
            enter(to);
            EXPECT_EQ(d.ckbReativaClique.Enabled(), to.rePressEnabled);
            EXPECT_EQ(d.ckbReativaClique.Checked(), to.rePress);
            for (const TControl* c : std::initializer_list<const TControl*>{
                     &d.lblIntAv1, &d.lblIntAv2, &d.lblIntAv3, &d.lblIntAv4, &d.edtDelayHoras,
                     &d.edtDelayMinutos, &d.edtDelaySegundos})
                EXPECT_EQ(c->Enabled(), to.hmsEnabled);
            EXPECT_EQ(d.lblIntAv5.Enabled(), to.msEnabled);
            EXPECT_EQ(d.edtDelayMiliSegundos.Enabled(), to.msEnabled);
        }
    }
}

TEST_F(ConfiguracoesEditing, EveryChangeOfReActivationResetsTheDelays) {
    d.RadioGroup1.SetItemIndex(IntervalMode::Advanced);
    SetDelays("1", "2", "3", "4");
    d.RadioGroup1.SetItemIndex(IntervalMode::Hold); // re-press was off: the delays stay
    EXPECT_EQ(Delays(), (std::vector<std::string>{"1", "2", "3", "4"}));

    const std::vector<std::string> zeros = {"0", "0", "0", "0"};
    d.ckbReativaClique.SetChecked(true);
    EXPECT_EQ(Delays(), zeros);

    SetDelays("1", "2", "3", "4");
    d.ckbReativaClique.SetChecked(false);
    EXPECT_EQ(Delays(), zeros);

    d.ckbReativaClique.SetChecked(true);
    SetDelays("1", "2", "3", "4");
    d.RadioGroup1.SetItemIndex(IntervalMode::Fast); // leaving hold mode turns re-press off
    EXPECT_EQ(Delays(), zeros);
}

TEST_F(ConfiguracoesEditing, BackgroundModeHoldsThePointerFixed) {
    d.ckbBackgroundWindow.SetChecked(true);
    EXPECT_TRUE(d.ckbFixaPonteiro.Checked());
    EXPECT_FALSE(d.ckbFixaPonteiro.Enabled());

    d.ckbBackgroundWindow.SetChecked(false);
    EXPECT_FALSE(d.ckbFixaPonteiro.Checked());
    EXPECT_TRUE(d.ckbFixaPonteiro.Enabled());

    // A pointer fixed before background mode is released with it too.
    d.ckbFixaPonteiro.SetChecked(true);
    d.ckbBackgroundWindow.SetChecked(true);
    d.ckbBackgroundWindow.SetChecked(false);
    EXPECT_FALSE(d.ckbFixaPonteiro.Checked());
}

TEST_F(ConfiguracoesEditing, HotKeyFieldsTakeAnyKeyOrMouseButtonWithAtMostOneModifier) {
    const std::string refused =
        "As Teclas aceitas são qualquer tecla ou os botões do meio e laterais do mouse, "
        "podem ser combinados com Ctrl, Shift ou Alt !!!";
    const auto warned = [](const char* key) {
        return "A tecla " + std::string(key) +
               " sem Ctrl, Shift ou Alt deixará de funcionar nos outros programas enquanto o Tapwick estiver "
               "aberto.";
    };
    constexpr THKModifiers none{}, shift{THKModifier::hkShift}, ctrl{THKModifier::hkCtrl},
        alt{THKModifier::hkAlt}, ctrlShift{THKModifier::hkCtrl, THKModifier::hkShift},
        all{THKModifier::hkCtrl, THKModifier::hkShift, THKModifier::hkAlt};
    enum Verdict { Accepted, Warned, Refused };
    struct Case {
        const char* name;
        std::uint16_t key;
        THKModifiers modifiers;
        Verdict verdict;
        const char* told = ""; // the key's name in the warning
    };
    const Case cases[] = {
        // Keys that type nothing: alone or with one modifier.
        {"F1", F1, none, Accepted},
        {"Alt+F12", F12, alt, Accepted},
        {"F13", F13, none, Accepted},
        {"Pause", 0x13, none, Accepted},
        {"Ctrl+Home", 0x24, ctrl, Accepted},
        {"left arrow", 0x25, none, Accepted},
        {"Shift+Insert", 0x2D, shift, Accepted},
        {"Ctrl+Shift+F5", F5, ctrlShift, Refused},
        {"Ctrl+Shift+Alt+Pause", 0x13, all, Refused},
        // Typing keys: with a modifier as any key, alone after the warning.
        {"Ctrl+K", 'K', ctrl, Accepted},
        {"Shift+7", '7', shift, Accepted},
        {"K", 'K', none, Warned, "K"},
        {"digit 7", '7', none, Warned, "7"},
        {"numeric pad 5", 0x65, none, Warned, "Num 5"},
        {"Space", 0x20, none, Warned, "Espaço"},
        {"Enter", 0x0D, none, Warned, "Enter"},
        {"Tab", 0x09, none, Warned, "Tab"},
        {"Esc", 0x1B, none, Warned, "Esc"},
        {"Ctrl+Alt+K", 'K', {THKModifier::hkCtrl, THKModifier::hkAlt}, Refused},
        // Mouse buttons: the middle and side ones, never the left or right one.
        {"middle button", 0x04, none, Accepted},
        {"Shift+side button 1", 0x05, shift, Accepted},
        {"side button 2", 0x06, none, Accepted},
        {"Ctrl+Shift+side button 2", 0x06, ctrlShift, Refused},
        {"left button", 0x01, none, Refused},
        {"Ctrl+right button", 0x02, ctrl, Refused},
        // Modifiers: none held is an empty field (one held alone leaves the field alone, below); as a key,
        // refused.
        {"cleared", 0, none, Accepted},
        {"Ctrl key", 0x11, none, Refused},
        {"left Shift key", 0xA0, none, Refused},
        {"Windows key", 0x5B, none, Refused},
        {"a code no key has", 0x07, none, Refused},
    };
    principal.hokLeft.SetHotKey(Shift | F2); // what the field goes back to
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main.dialogs.shown.clear();
        THotKey typed;
        typed.UserEdit(c.key, c.modifiers);
        d.hokLeft.UserEdit(c.key, c.modifiers);
        EXPECT_EQ(d.hokLeft.HotKey(), c.verdict == Refused ? Shift | F2 : typed.HotKey());
        const std::vector<std::string> told = c.verdict == Refused  ? std::vector<std::string>{refused}
                                              : c.verdict == Warned ? std::vector<std::string>{warned(c.told)}
                                                                    : std::vector<std::string>{};
        EXPECT_EQ(Messages(), told);
    }
}

// Shift+Tab out of a field, or a modifier pressed and let go on its own, is no value: every field keeps
// the one it had, with no message and no change event.
TEST_F(ConfiguracoesEditing, AModifierAloneLeavesAHotKeyFieldAsItWas) {
    d.hokLeft.UserEdit(F11, {THKModifier::hkCtrl});
    int changes = 0;
    for (THotKey* field : {&d.hokLeft, &d.hokRight, &d.hokCancel}) {
        const TShortCut before = field->HotKey();
        field->OnChange = [&changes] { ++changes; };
        for (THKModifiers alone : {THKModifiers{THKModifier::hkShift}, THKModifiers{THKModifier::hkCtrl},
                                   THKModifiers{THKModifier::hkCtrl, THKModifier::hkAlt}})
            field->UserEdit(0, alone);
        EXPECT_EQ(field->HotKey(), before);
    }
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(d.hokLeft.HotKey(), Ctrl | F11);
}

TEST_F(ConfiguracoesEditing, AWarnedKeyIsToldInEnglishByItsEnglishName) {
    SetLanguage(Language::English);
    d.hokLeft.UserEdit(0x20, {});
    SetLanguage(Language::Portuguese);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Without Ctrl, Shift or Alt, the key Space will stop working in "
                                       "other programs while Tapwick is open."});
}

TEST_F(ConfiguracoesEditing, AShortcutAlreadyInAnotherFieldGoesBackToTheMainWindowsValue) {
    const std::vector<std::string> duplicate = {"Tecla de atalho já está sendo utilizado em outro clique!!!"};
    // The main window holds F8, F9, F10.
    d.hokRight.UserEdit(F8, {});
    EXPECT_EQ(d.hokRight.HotKey(), F9);
    EXPECT_EQ(Messages(), duplicate);

    // The value restored from the main window is not checked again, so two fields can end up alike.
    main.dialogs.shown.clear();
    d.hokLeft.UserEdit(F11, {});
    d.hokRight.UserEdit(F8, {});
    d.hokLeft.UserEdit(F8, {});
    EXPECT_EQ(Messages(), duplicate);
    EXPECT_EQ(d.hokLeft.HotKey(), F8);
    EXPECT_EQ(d.hokRight.HotKey(), F8);
    main.dialogs.shown.clear();
    d.hokCancel.UserEdit(F8, {});
    EXPECT_EQ(Messages(), duplicate); // once, though both other fields hold it
    EXPECT_EQ(d.hokCancel.HotKey(), F10);

    // The modifiers count, and no hotkey is never a duplicate.
    main.dialogs.shown.clear();
    d.hokCancel.UserEdit(F8, {THKModifier::hkShift});
    EXPECT_EQ(d.hokCancel.HotKey(), Shift | F8);
    d.hokLeft.UserEdit(0, {});
    d.hokRight.UserEdit(0, {});
    EXPECT_EQ(d.hokRight.HotKey(), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ConfiguracoesEditing, ARefusedKeyRestoredToADuplicateIsRefusedTwice) {
    d.hokLeft.UserEdit(F11, {});
    d.hokRight.UserEdit(F8, {});
    d.hokLeft.UserEdit(0x01, {}); // the left button
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "As Teclas aceitas são qualquer tecla ou os botões do meio e laterais do mouse, podem ser "
                  "combinados com Ctrl, Shift ou Alt !!!",
                  "Tecla de atalho já está sendo utilizado em outro clique!!!"}));
    EXPECT_EQ(d.hokLeft.HotKey(), F8);
}
