#include "EngineFixture.h"

#include <gtest/gtest.h>

// While another desktop (a UAC prompt, the lock screen) takes the input, every key reads as up, the
// pointer cannot be read and synthesized input is refused. A run then neither stops nor clicks, and
// every press delivered gets exactly one release delivered, once the input is back if not before.
namespace {
using Lines = std::vector<std::string>;
constexpr std::uint32_t F8 = 0x77;
} // namespace

TEST(EngineInputAway, EveryPressDeliveredGetsExactlyOneRelease) {
    struct Case {
        const char* name;
        int mode;
        bool heldKey;        // the run lasts while F8 is held
        std::int64_t awayAt; // the input goes away at the end of the first pause from then on, or then
        bool stopMeanwhile;  // the stop hotkey's message comes while it is away (the key ends a held-key run)
        Lines trace;
    };
    // clang-format off
    const Case cases[] = {
        // Taken away between a press and its release (at 415): the release is owed; the key, unknown
        // meanwhile, ends nothing until the input is back, and then, up, ends the run, whose stop sends
        // the owed release.
        {"a held key, clicking", IntervalMode::Fast, true, 401, false,
         {"200 +L 300,200", "215 -L 300,200", "400 +L 300,200", "1000 -L 300,200"}},
        // A held button: the stop's release is refused, kept owed, and goes once the input is back.
        {"hold mode, stopped meanwhile", IntervalMode::Hold, false, 500, true,
         {"200 +L 300,200", "1000 -L 300,200"}},
        {"hold mode on a held key", IntervalMode::Hold, true, 500, false,
         {"200 +L 300,200", "1000 -L 300,200"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.Mode(c.mode);
        e.form.ckbSoEnquantoPressionada.SetChecked(c.heldKey);
        e.desktop.keysDown.insert(F8);
        e.Left();
        e.desktop.duringPause = [&] { // between a press and its release
            if (e.m.clock.Now() >= c.awayAt)
                e.desktop.TakeInputAway();
        };
        e.Run(c.awayAt);
        e.desktop.TakeInputAway();
        e.Run(100);
        if (c.stopMeanwhile)
            e.Stop();
        e.desktop.keysDown.erase(F8); // let go meanwhile, where the program cannot see it
        e.Run(995 - e.m.clock.Now());
        EXPECT_EQ(e.run.Running(), !c.stopMeanwhile)
            << "a key or button unknown ended the run, or a stop did not";
        e.desktop.GiveInputBack();
        e.Run(1000 - e.m.clock.Now());
        e.Run(2000);
        EXPECT_FALSE(e.run.Running());
        EXPECT_EQ(e.Trace(), c.trace);
        EXPECT_EQ(e.PressTimes().size(), e.ReleaseTimes().size());
    }
}
