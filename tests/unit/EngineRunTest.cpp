#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {
const char* const kLeftRun = " Status: clique esquerdo ativado";
const char* const kRightRun = " Status: clique direito  ativado";
const char* const kStopped = " Status: cliques desativados";
const char* const kRepressTooShort = "Tempo da reativação do clique deve ser maior ou igual a 1s!";
const char* const kPeriodTooShort = "Tempo do clique é inválido, valor deve ser maior que 20 ms!";

using Times = std::vector<std::int64_t>;
} // namespace

TEST(EngineTiming, EachModeDeliversOnItsSchedule) {
    struct Case {
        const char* name;
        int mode;
        bool repress;
        const char* delays[4]; // hours, minutes, seconds, milliseconds
        std::int64_t runFor;
        Times presses;
        Times releases;
    };
    const Case cases[] = {
        {"normal",
         IntervalMode::Normal,
         false,
         {"0", "0", "0", "0"},
         3100,
         {1000, 2000, 3000},
         {1015, 2015, 3015}},
        {"fast", IntervalMode::Fast, false, {"0", "0", "0", "0"}, 700, {200, 400, 600}, {215, 415, 615}},
        {"advanced 20 ms",
         IntervalMode::Advanced,
         false,
         {"0", "0", "0", "20"},
         265,
         {200, 220, 240, 260},
         {215, 235, 255, 275}},
        // Every A, not A - 15: presses at 200 + k x 215.
        {"advanced 215 ms",
         IntervalMode::Advanced,
         false,
         {"0", "0", "0", "215"},
         850,
         {200, 415, 630, 845},
         {215, 430, 645, 860}},
        {"advanced 1 s",
         IntervalMode::Advanced,
         false,
         {"0", "0", "1", "0"},
         3300,
         {200, 1200, 2200, 3200},
         {215, 1215, 2215, 3215}},
        {"advanced 1 h 1 min 1 s 1 ms",
         IntervalMode::Advanced,
         false,
         {"1", "1", "1", "1"},
         3'661'300,
         {200, 3'661'201},
         {215, 3'661'216}},
        {"hold without re-press", IntervalMode::Hold, false, {"0", "0", "0", "0"}, 5000, {200}, {}},
        // Held P - 500, up 200; the milliseconds field plays no part.
        {"hold, re-press 1 s",
         IntervalMode::Hold,
         true,
         {"0", "0", "1", "999"},
         2200,
         {200, 900, 1600},
         {700, 1400, 2100}},
        {"hold, re-press 3 s",
         IntervalMode::Hold,
         true,
         {"0", "0", "3", "0"},
         5500,
         {200, 2900},
         {2700, 5400}},
        {"hold, re-press 1 min 1 s",
         IntervalMode::Hold,
         true,
         {"0", "1", "1", "0"},
         61000,
         {200, 60900},
         {60700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.Mode(c.mode);
        e.form.ckbReativaClique.SetChecked(c.repress);
        e.Delays(c.delays[0], c.delays[1], c.delays[2], c.delays[3]);
        e.Left();
        e.Run(c.runFor);
        EXPECT_EQ(e.PressTimes(), c.presses);
        EXPECT_EQ(e.ReleaseTimes(), c.releases);
        EXPECT_TRUE(e.Messages().empty());
    }
}

TEST(EngineTiming, LongPeriodsAreComposedWhole) {
    // 597 h and 720 h pass the 32-bit signed range; 1200 h (only a hand-edited setting) passes what a
    // timer can count and waits as long as one can.
    struct Case {
        const char* hours;
        std::uint32_t interval;
    };
    const Case cases[] = {{"597", 2'149'200'000u}, {"720", 2'592'000'000u}, {"1200", 4'294'967'295u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        Engine e;
        e.Mode(IntervalMode::Advanced);
        e.Delays(c.hours, "0", "0", "0");
        e.Left();
        e.Run(200);
        EXPECT_EQ(e.run.Timer1.Interval(), c.interval);
        e.Run(c.interval);
        EXPECT_EQ(e.PressTimes(), (Times{200, 200 + std::int64_t{c.interval}}));
        EXPECT_TRUE(e.Messages().empty());
    }

    Engine e;
    e.Mode(IntervalMode::Hold);
    e.form.ckbReativaClique.SetChecked(true);
    e.Delays("720", "0", "0", "0");
    e.Left();
    EXPECT_EQ(e.run.Timer2.Interval(), 2'592'000'000u - 500);
    e.Run(200 + 2'592'000'000 - 500);
    EXPECT_EQ(e.ReleaseTimes(), (Times{2'591'999'700}));
}

TEST(EngineRun, AStartDuringARunRestartsTheCountForTheNewButton) {
    Engine e;
    e.Left();
    e.Run(1500);
    e.Right();
    EXPECT_EQ(e.form.lblStatus.Caption(), kRightRun);
    e.Run(1100);
    EXPECT_EQ(e.Trace(), (std::vector<std::string>{"1000 +L 300,200", "1015 -L 300,200", "2500 +R 300,200",
                                                   "2515 -R 300,200"}));
}

TEST(EngineRun, AStopEndsTheRunAndBringsBackTheBasePeriod) {
    Engine e;
    e.Mode(IntervalMode::Advanced);
    e.Delays("0", "0", "1", "0");
    e.Left();
    e.Run(300);
    EXPECT_EQ(e.run.Timer1.Interval(), 1000u);
    e.Stop();
    EXPECT_FALSE(e.Running());
    EXPECT_EQ(e.run.Timer1.Interval(), 200u);
    EXPECT_EQ(e.form.lblStatus.Caption(), kStopped);
    e.Run(5000);
    EXPECT_EQ(e.PressTimes(), (Times{200}));

    e.Left(); // at 5300: the next run starts again with the 200 ms first event
    e.Run(1300);
    EXPECT_EQ(e.PressTimes(), (Times{200, 5500, 6500}));
}

TEST(EngineRun, AStopWhileIdleStillResetsTheRunState) {
    Engine e;
    e.Mode(IntervalMode::Advanced);
    e.Delays("0", "0", "1", "0");
    e.form.ckbEsconder.SetChecked(true);
    e.Left();
    e.Run(300);
    e.Delays("0", "0", "0", "19");
    e.Left(); // refused: idle, still hidden, the old status and the advanced interval left as they were
    ASSERT_FALSE(e.Running());
    ASSERT_EQ(e.form.lblStatus.Caption(), kLeftRun);
    ASSERT_EQ(e.run.Timer1.Interval(), 1000u);
    ASSERT_FALSE(e.m.window.visible);
    const auto delivered = e.desktop.log.size();

    e.form.ckbExibir.SetChecked(true);
    e.Stop();
    EXPECT_EQ(e.form.lblStatus.Caption(), kStopped);
    EXPECT_EQ(e.run.Timer1.Interval(), 200u);
    EXPECT_TRUE(e.m.window.visible);
    EXPECT_FALSE(e.m.shell.trayIconPresent);
    EXPECT_EQ(e.desktop.log.size(), delivered);
}

TEST(EngineRun, StatusLineAndIconsFollowTheRun) {
    const IconHandle idle = FakeShell::HandleOf(IconResource::Idle);
    const IconHandle left = FakeShell::HandleOf(IconResource::LeftRun);
    const IconHandle right = FakeShell::HandleOf(IconResource::RightRun);
    {
        SCOPED_TRACE("visible window, not hidden on start: the icons stay");
        Engine e;
        e.Left();
        EXPECT_EQ(e.form.lblStatus.Caption(), kLeftRun);
        e.Stop();
        EXPECT_EQ(e.form.lblStatus.Caption(), kStopped);
        EXPECT_EQ(e.m.shell.appIcon, IconHandle::None);
        EXPECT_TRUE(e.m.window.visible);
    }
    {
        SCOPED_TRACE("hidden window: the mode icons, and it stays hidden on stop");
        Engine e;
        e.m.window.visible = false;
        e.Right();
        EXPECT_EQ(e.form.lblStatus.Caption(), kRightRun);
        EXPECT_EQ(e.m.shell.appIcon, right);
        e.Stop();
        EXPECT_EQ(e.m.shell.appIcon, idle);
        EXPECT_FALSE(e.m.window.visible);
    }
    {
        SCOPED_TRACE("hidden on start, shown on stop");
        Engine e;
        e.form.ckbEsconder.SetChecked(true);
        e.form.ckbExibir.SetChecked(true);
        e.Left();
        EXPECT_FALSE(e.m.window.visible);
        EXPECT_TRUE(e.m.shell.trayIconPresent);
        EXPECT_EQ(e.m.shell.appIcon, left);
        e.Stop();
        EXPECT_TRUE(e.m.window.visible);
        EXPECT_FALSE(e.m.shell.trayIconPresent);
    }
}

TEST(EngineRun, ARefusedStartLeavesTheRunIdleAndTheRestAsItWas) {
    struct Case {
        const char* name;
        int mode;
        const char* delays[4];
        const char* message;
    };
    const Case cases[] = {
        {"re-press under 1 s", IntervalMode::Hold, {"0", "0", "0", "999"}, kRepressTooShort},
        {"advanced 19 ms", IntervalMode::Advanced, {"0", "0", "0", "19"}, kPeriodTooShort},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.Mode(IntervalMode::Hold);
        e.Left();
        e.Run(300); // the left button is held from 200

        e.Mode(c.mode);
        e.form.ckbReativaClique.SetChecked(true);
        e.Delays(c.delays[0], c.delays[1], c.delays[2], c.delays[3]);
        e.form.ckbEsconder.SetChecked(true);
        e.Right();
        EXPECT_EQ(e.Messages(), (std::vector<std::string>{c.message}));
        EXPECT_FALSE(e.Running());
        EXPECT_EQ(e.run.Timer2.Interval(), 1000u);
        EXPECT_EQ(e.form.lblStatus.Caption(), kLeftRun);
        EXPECT_FALSE(e.m.window.visible);
        e.Run(5000);
        EXPECT_EQ(e.Trace(), (std::vector<std::string>{"200 +L 300,200"}));

        // Still held: the stop releases it where the pointer is now.
        e.desktop.MovePointer({310, 210});
        e.Stop();
        EXPECT_EQ(e.Trace(), (std::vector<std::string>{"200 +L 300,200", "5300 -L 310,210"}));
    }
}

TEST(EngineRun, ADelayFieldThatIsNotANumberEndsTheStart) {
    struct Case {
        const char* name;
        int mode;
        const char* delays[4];
        const char* error; // nullptr: the start goes ahead
    };
    const Case cases[] = {
        {"advanced, the first bad field is reported",
         IntervalMode::Advanced,
         {"h", "m", "0", "0"},
         "'h' is not a valid integer value"},
        {"advanced, milliseconds",
         IntervalMode::Advanced,
         {"0", "0", "1", "1a"},
         "'1a' is not a valid integer value"},
        {"hold, minutes", IntervalMode::Hold, {"0", "x", "1", "0"}, "'x' is not a valid integer value"},
        {"hold does not read milliseconds", IntervalMode::Hold, {"0", "0", "1", "ms"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.Mode(c.mode);
        e.form.ckbReativaClique.SetChecked(true);
        e.form.ckbEsconder.SetChecked(true);
        e.Delays(c.delays[0], c.delays[1], c.delays[2], c.delays[3]);
        if (!c.error) {
            e.Left();
            EXPECT_TRUE(e.Running());
            continue;
        }
        e.Left();
        EXPECT_EQ(e.m.dialogs.Errors(), (std::vector<std::string>{c.error}));
        EXPECT_FALSE(e.Running());
        EXPECT_FALSE(e.m.window.visible);
        e.Run(5000);
        EXPECT_TRUE(e.desktop.log.empty());
    }
}

// A box runs its own message loop, where the hotkey comes back when it is pressed again or held down:
// what the run control would show meanwhile opens no box over the one that is up. Once that box is
// closed, the next refusal is told again.
TEST(EngineRun, TheRunControlOpensNoBoxOverOneOfItsOwn) {
    struct Case {
        const char* name;
        const char* milliseconds;
        FakeDialogs::Shown::Kind kind;
    };
    const Case cases[] = {
        {"advanced 19 ms", "19", FakeDialogs::Shown::Message},
        {"milliseconds not a number", "x", FakeDialogs::Shown::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.Mode(IntervalMode::Advanced);
        e.Delays("0", "0", "0", c.milliseconds);
        e.m.dialogs.whileMessageBox = [&] {
            for (int repeat = 0; repeat < 3; ++repeat)
                e.Left();
        };
        e.Left();
        ASSERT_EQ(e.m.dialogs.shown.size(), 1u);
        EXPECT_EQ(e.m.dialogs.shown[0].kind, c.kind);
        e.Left();
        EXPECT_EQ(e.m.dialogs.shown.size(), 2u);
        EXPECT_FALSE(e.Running());
    }
    {
        SCOPED_TRACE("a window shielded from the program, the run started again under its box");
        Engine e;
        const WindowHandle app = e.AddFrontWindow({100, 100, 600, 500}, {108, 131});
        e.desktop.Window(app).integrity = IntegrityRank::Higher;
        e.desktop.MovePointer({150, 160});
        e.m.dialogs.whileMessageBox = [&] {
            e.Left();
            e.Run(1000);
        };
        e.Mode(IntervalMode::Fast);
        e.Left();
        e.Run(200);
        EXPECT_EQ(e.m.dialogs.shown.size(), 1u);
        EXPECT_TRUE(e.desktop.log.empty());
        EXPECT_TRUE(e.Running());
    }
}

// The hotkey's messages that repeat a key held down do not restart the run, so its clicks come on time
// while the key is down; the next press after the key came up starts anew.
TEST(EngineRun, AHeldHotKeyStartsTheRunOnce) {
    Engine e;
    e.Mode(IntervalMode::Fast);
    e.m.hotkeys.Hold(1);
    e.Left();
    for (int repeat = 0; repeat < 20; ++repeat) {
        e.Run(33);
        e.Left();
    }
    EXPECT_EQ(e.PressTimes(), (Times{200, 400, 600}));
    e.m.hotkeys.Release(1);
    e.Left(); // at 660, a tap: the count starts again
    e.Run(300);
    EXPECT_EQ(e.PressTimes(), (Times{200, 400, 600, 860}));
}
