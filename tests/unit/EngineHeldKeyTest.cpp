#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {
using Lines = std::vector<std::string>;
using Times = std::vector<std::int64_t>;
constexpr std::uint32_t F8 = 0x77, F9 = 0x78, F10 = 0x79;
constexpr std::uint32_t SideButton1 = 0x05; // VK_XBUTTON1: held as a hotkey, its state comes from the hook

// A main window whose runs started by a hotkey last while its key is held.
struct HeldKeyEngine : Engine {
    HeldKeyEngine() {
        form.ckbSoEnquantoPressionada.SetChecked(true);
        Mode(IntervalMode::Fast);
    }
    // The user presses a hotkey's key and keeps it down: the system then posts the hotkey message.
    void PressKey(std::uint32_t key, void (Engine::*hotkey)()) {
        desktop.keysDown.insert(key);
        (this->*hotkey)();
    }
    void ReleaseKey(std::uint32_t key) { desktop.keysDown.erase(key); }
};
} // namespace

TEST(EngineHeldKey, ReleasingTheKeyStopsTheRunAtOnceAndNothingIsPressedAfter) {
    struct Case {
        const char* name;
        int mode;
        std::int64_t releasedAt;
        Lines trace;
        std::uint32_t key = F8;
    };
    // clang-format off
    const Case cases[] = {
        // Looked at every 10 ms: the release at 405 stops the run at 410, before the click due at 600.
        {"clicking", IntervalMode::Fast, 405, {"200 +L 300,200", "215 -L 300,200", "400 +L 300,200", "415 -L 300,200"}},
        // The release just before a click is due is seen there: no press after it.
        {"released right before a click", IntervalMode::Fast, 399, {"200 +L 300,200", "215 -L 300,200"}},
        // A held button is let go as at any stop.
        {"hold mode", IntervalMode::Hold, 1005, {"200 +L 300,200", "1010 -L 300,200"}},
        {"a side button as the hotkey", IntervalMode::Fast, 405, {"200 +L 300,200", "215 -L 300,200", "400 +L 300,200", "415 -L 300,200"}, SideButton1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeldKeyEngine e;
        e.Mode(c.mode);
        e.form.ckbExibir.SetChecked(true);
        e.m.window.visible = false;
        e.form.hokLeft.SetHotKey(c.key);
        e.PressKey(c.key, &Engine::Left);
        e.Run(c.releasedAt);
        e.ReleaseKey(c.key);
        e.Run(10);
        EXPECT_FALSE(e.Running());
        EXPECT_EQ(e.form.lblStatus.Caption(), " Status: cliques desativados");
        EXPECT_TRUE(e.m.window.visible); // "show on stop" as for any stop
        e.Run(2000);
        EXPECT_EQ(e.Trace(), c.trace);
    }
}

TEST(EngineHeldKey, TheRunLastsOnlyWhenTheBoxIsOnAndAHotkeyStartedIt) {
    {
        SCOPED_TRACE("box off: the key's release changes nothing");
        Engine e;
        e.Mode(IntervalMode::Fast);
        e.desktop.keysDown.insert(F8);
        e.Left();
        e.desktop.keysDown.clear();
        e.Run(1000);
        EXPECT_EQ(e.PressTimes(), (Times{200, 400, 600, 800, 1000}));
    }
    {
        SCOPED_TRACE("each start watches its own key; the middle run's key is its field's");
        HeldKeyEngine e;
        e.form.hokMiddle.SetHotKey(ShortCutBit::Ctrl | F10); // the key alone decides, not its modifier
        e.PressKey(F9, &Engine::Right);
        e.Run(300);
        e.PressKey(F10, &Engine::Middle);
        e.ReleaseKey(F9);
        e.Run(500);
        EXPECT_TRUE(e.Running());
        e.ReleaseKey(F10);
        e.Run(500);
        EXPECT_EQ(e.Trace(), (Lines{"200 +R 300,200", "215 -R 300,200", "500 +M 300,200", "515 -M 300,200",
                                    "700 +M 300,200", "715 -M 300,200"}));
    }
    {
        SCOPED_TRACE("the stop hotkey still stops, and the next run does not watch a key");
        HeldKeyEngine e;
        e.PressKey(F8, &Engine::Left);
        e.Run(300);
        e.Stop();
        e.Run(300);
        EXPECT_FALSE(e.Running());
        e.form.ckbSoEnquantoPressionada.SetChecked(false);
        e.Left();
        e.ReleaseKey(F8);
        e.Run(400);
        EXPECT_EQ(e.PressTimes(), (Times{200, 800, 1000}));
    }
}
