// Key runs on the fakes: what goes out for each event, by system input and by messages, held keys and
// their repetitions, the user's own modifiers, and every way a run ends.
#include "EngineFixture.h"
#include "platform/Keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

namespace {
using Lines = std::vector<std::string>;
constexpr std::uint32_t F6 = 0x75;
const char* const kStopped = " Status: cliques desativados";

struct KeyEngine : Engine {
    KeyEngine() {
        form.hokKey.SetHotKey(F6);
        Mode(IntervalMode::Fast);
    }
    void PressKey(TShortCut word) { form.edtTecla.SetText(std::to_string(word)); }
    void Key() { form.WMHotKey(5); }

    // "200 down 1e", "215 up 4b ext", "300 down vk 13 45": the synthesized key events, by scan code (the
    // virtual-key code where one goes); "200 WM_KEYDOWN 41 001e0001 to 258": the key messages.
    Lines Keys() const {
        Lines out;
        for (const DeliveredEvent& e : desktop.log) {
            char line[96];
            if (e.kind == DeliveredEvent::Key) {
                std::snprintf(line, sizeof line, "%lld %s %s%02x%s", static_cast<long long>(e.time),
                              e.code & KeyEventFlag::KeyUp ? "up" : "down",
                              e.code & KeyEventFlag::ScanCode ? "" : ("vk " + ToHex(e.wParam) + " ").c_str(),
                              e.lParam, e.code & KeyEventFlag::ExtendedKey ? " ext" : "");
            } else if (e.kind == DeliveredEvent::Message && e.code >= Msg::KeyDown &&
                       e.code <= Msg::SysKeyUp) {
                const std::map<std::uint32_t, const char*> names = {{Msg::KeyDown, "WM_KEYDOWN"},
                                                                    {Msg::KeyUp, "WM_KEYUP"},
                                                                    {Msg::SysKeyDown, "WM_SYSKEYDOWN"},
                                                                    {Msg::SysKeyUp, "WM_SYSKEYUP"}};
                std::snprintf(line, sizeof line, "%lld %s %02x %08x to %llu", static_cast<long long>(e.time),
                              names.at(e.code), e.wParam, e.lParam,
                              static_cast<unsigned long long>(e.window));
            } else {
                continue;
            }
            out.push_back(line);
        }
        return out;
    }
    // The scan codes the synthesized events leave down.
    std::set<std::uint32_t> LeftDown() const {
        std::set<std::uint32_t> down;
        for (const DeliveredEvent& e : desktop.log) {
            if (e.kind != DeliveredEvent::Key)
                continue;
            if (e.code & KeyEventFlag::KeyUp)
                down.erase(e.lParam);
            else
                down.insert(e.lParam);
        }
        return down;
    }
    static std::string ToHex(std::uint32_t value) {
        char text[8];
        std::snprintf(text, sizeof text, "%02x", value);
        return text;
    }
};
} // namespace

TEST(EngineKeyRun, EachEventPressesAndReleasesTheKeyByItsScanCode) {
    struct Case {
        const char* name;
        TShortCut word;
        Lines keys;
        const char* status;
    };
    // clang-format off
    const Case cases[] = {
        {"a letter", 'A', {"200 down 1e", "215 up 1e", "400 down 1e", "415 up 1e"}, " Status: tecla A ativada"},
        {"an arrow, extended, never a character", VKey::Left,
         {"200 down 4b ext", "215 up 4b ext", "400 down 4b ext", "415 up 4b ext"}, " Status: tecla Seta esquerda ativada"},
        {"the keypad's twin of the arrow", VKey::Left | ShortCutBit::Numpad,
         {"200 down 4b", "215 up 4b", "400 down 4b", "415 up 4b"}, " Status: tecla Num 4 ativada"},
        {"Ctrl+Alt around the key, in order", 'A' | ShortCutBit::Ctrl | ShortCutBit::Alt,
         {"200 down 1d", "200 down 38", "200 down 1e", "215 up 1e", "215 up 38", "215 up 1d",
          "400 down 1d", "400 down 38", "400 down 1e", "415 up 1e", "415 up 38", "415 up 1d"},
         " Status: tecla Ctrl+Alt+A ativada"},
        {"Pause, by its code", VKey::Pause, {"200 down vk 13 45", "215 up vk 13 45", "400 down vk 13 45", "415 up vk 13 45"},
         " Status: tecla Pause ativada"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyEngine e;
        e.m.window.visible = false;
        e.PressKey(c.word);
        e.Key();
        EXPECT_EQ(e.form.lblStatus.Caption(), c.status);
        EXPECT_EQ(e.m.shell.appIcon, FakeShell::HandleOf(IconResource::KeyRun));
        e.Run(500);
        e.Stop();
        EXPECT_EQ(e.Keys(), c.keys);
        EXPECT_EQ(e.form.lblStatus.Caption(), kStopped);
        EXPECT_EQ(e.m.shell.appIcon, FakeShell::HandleOf(IconResource::Idle));
    }
}

TEST(EngineKeyRun, WithoutAKeyTheRunDoesNotStart) {
    KeyEngine e;
    e.Key();
    EXPECT_FALSE(e.Running());
    EXPECT_EQ(e.Messages(), Lines{"Escolha a tecla a pressionar em \"Mais opções\"."});
    EXPECT_EQ(e.form.lblStatus.Caption(), kStopped);
}

TEST(EngineKeyRun, AModifierTheUserHoldsIsLiftedForEachPressAndPutBackWhileHeld) {
    KeyEngine e;
    e.form.hokKey.SetHotKey(ShortCutBit::Shift | F6);
    e.PressKey('A');
    e.desktop.userHolds = {VKey::LShift}; // the Shift of the hotkey, still down
    e.Key();
    e.Run(200);
    e.desktop.userHolds.clear(); // let go of before the next press
    e.Run(200);
    e.Stop();
    EXPECT_EQ(e.Keys(),
              (Lines{"200 up 2a", "200 down 1e", "215 up 1e", "215 down 2a", "400 down 1e", "415 up 1e"}));
}

// A run that presses the key of a hotkey does not stop or restart itself by it: only the user's press counts.
TEST(EngineKeyRun, ItsOwnPressOfAHotKeysKeyIsNoHotKey) {
    constexpr std::uint8_t F10 = 0x79; // the stop hotkey's key
    KeyEngine e;
    e.PressKey(F10);
    e.Key();
    e.Run(200);
    ASSERT_EQ(e.Keys(), (Lines{"200 down 44", "215 up 44"}));
    e.form.WMHotKey(3); // the hotkey message its press brings
    EXPECT_TRUE(e.Running());
    e.desktop.UserPressesKey(F10);
    e.form.WMHotKey(3);
    EXPECT_FALSE(e.Running());

    SCOPED_TRACE("the hotkey message of its last press comes after the run has ended");
    KeyEngine own;
    own.PressKey(F6); // the key run's own hotkey
    own.form.edtLimiteCliques.SetText("2");
    own.Key();
    own.Run(1000);
    ASSERT_FALSE(own.Running());
    own.Key();
    EXPECT_FALSE(own.Running());
}

TEST(EngineKeyRun, HoldModePressesOnceRepeatsAtTheKeyboardsRateAndReleasesOnce) {
    KeyEngine e;
    e.Mode(IntervalMode::Hold);
    e.desktop.keyboardRepeat = {0, 0}; // 250 ms, then 2.5 a second
    e.PressKey('A' | ShortCutBit::Shift);
    e.Key();
    e.Run(1300);
    e.Stop();
    e.Run(1000);
    EXPECT_EQ(e.Keys(), (Lines{"200 down 2a", "200 down 1e", "450 down 1e", "850 down 1e", "1250 down 1e",
                               "1300 up 1e", "1300 up 2a"}));
}

TEST(EngineKeyRun, AHeldKeyComesUpExactlyOnceWhateverEndsTheRun) {
    struct Case {
        const char* name;
        void (*end)(KeyEngine&);
    };
    const Case cases[] = {
        {"the stop hotkey", [](KeyEngine& e) { e.Stop(); }},
        {"\"Sair\"", [](KeyEngine& e) { e.form.FormDestroy(); }},
        {"the time is up", [](KeyEngine& e) { e.Run(3000); }},
        {"a click run started over it", [](KeyEngine& e) { e.Left(); }},
        {"the input desktop lost meanwhile",
         [](KeyEngine& e) {
             e.desktop.TakeInputAway();
             e.Run(300);
             e.desktop.GiveInputBack();
             e.Stop();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyEngine e;
        e.Mode(IntervalMode::Hold);
        e.form.edtPararDepois.SetText("2");
        e.PressKey('A' | ShortCutBit::Ctrl | ShortCutBit::Shift | ShortCutBit::Alt);
        e.Key();
        e.Run(1000);
        c.end(e);
        e.Run(1000);
        EXPECT_TRUE(e.LeftDown().empty());
        int ups = 0;
        for (const std::string& line : e.Keys())
            ups += line.find("up 1e") != std::string::npos;
        EXPECT_EQ(ups, 1);
    }
}

TEST(EngineKeyRun, InTheBackgroundTheFocusedControlGetsTheKeyMessagesARealKeyGives) {
    KeyEngine e;
    const WindowHandle window = e.AddFrontWindow({100, 100, 600, 500}, {108, 131});
    const WindowHandle field =
        e.desktop.AddWindow(Engine::Window({158, 181, 258, 231}, {158, 181}, 0, window));
    e.desktop.focus[window] = field;
    e.desktop.MovePointer({400, 400});
    e.form.ckbBackgroundWindow.SetChecked(true);
    e.desktop.userHolds = {VKey::LShift}; // the user's own keys are not the window's
    e.PressKey('A' | ShortCutBit::Alt);
    e.Key();
    e.desktop.SetForeground(e.screen); // covered since: the lock holds
    e.Run(200);
    e.Stop();
    const std::string to = " to " + std::to_string(static_cast<std::uintptr_t>(field));
    EXPECT_EQ(e.Keys(), (Lines{"200 WM_SYSKEYDOWN 12 20380001" + to, "200 WM_SYSKEYDOWN 41 201e0001" + to,
                               "215 WM_SYSKEYUP 41 e01e0001" + to, "215 WM_SYSKEYUP 12 c0380001" + to}));
}
