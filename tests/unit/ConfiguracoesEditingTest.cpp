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

TEST_F(ConfiguracoesEditing, HotKeyFieldsAcceptOnlyF1ToF12WithAtMostOneModifier) {
    const std::string refused =
        "As Teclas aceitas são de F1 à F12, podem ser combinados com Ctrl, Shift ou Alt !!!";
    struct Case {
        const char* name;
        std::uint16_t key;
        THKModifiers modifiers;
        bool accepted;
        TShortCut value; // the field's value when accepted
    };
    const Case cases[] = {
        {"F1", F1, {}, true, F1},
        {"Alt+F12", F12, {THKModifier::hkAlt}, true, Alt | F12},
        {"Shift+F5", F5, {THKModifier::hkShift}, true, Shift | F5},
        {"Ctrl+F11", F11, {THKModifier::hkCtrl}, true, Ctrl | F11},
        {"cleared", 0, {}, true, 0},
        {"Ctrl+Shift+F5", F5, {THKModifier::hkCtrl, THKModifier::hkShift}, false, 0},
        {"letter A", 'A', {}, false, 0},
        {"F13", F13, {}, false, 0},
        {"Shift+F13", F13, {THKModifier::hkShift}, false, 0},
    };
    principal.hokLeft.SetHotKey(Shift | F2); // what the field goes back to
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main.dialogs.shown.clear();
        d.hokLeft.UserEdit(c.key, c.modifiers);
        EXPECT_EQ(d.hokLeft.HotKey(), c.accepted ? c.value : Shift | F2);
        EXPECT_EQ(Messages(), c.accepted ? std::vector<std::string>{} : std::vector<std::string>{refused});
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
    d.hokLeft.UserEdit('A', {});
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "As Teclas aceitas são de F1 à F12, podem ser combinados com Ctrl, Shift ou Alt !!!",
                  "Tecla de atalho já está sendo utilizado em outro clique!!!"}));
    EXPECT_EQ(d.hokLeft.HotKey(), F8);
}
