#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {
const char* const kStopped = " Status: cliques desativados";
const char* const kBackgroundRefused = "Não é possível usar o \"Clique em Background\" na janela clicada!\r\r"
                                       "Tente deixar a janela ativa antes de executar o Tapwick!";
using Lines = std::vector<std::string>;
using Times = std::vector<std::int64_t>;

} // namespace

TEST(EngineDelivery, ThePathDependsOnTheWindowUnderThePoint) {
    struct Case {
        const char* name;
        std::uint32_t style;
        bool inFront;
        bool onChildControl;
        bool byMessage;
    };
    const Case cases[] = {
        {"in front, plain", 0, true, false, true},
        {"in front, caption and border only", 0x00C00000, true, false, true},
        {"in front, maximize box", Style::MaximizeBox, true, false, false},
        {"in front, minimize box", Style::MinimizeBox, true, false, false},
        {"in front, system menu", Style::SysMenu, true, false, false},
        {"not in front", 0, false, false, false},
        {"a control inside the window in front", 0, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        const WindowHandle app = e.AddFrontWindow(kAppRect, kAppClient, c.style);
        if (!c.inFront)
            e.desktop.SetForeground(e.screen);
        if (c.onChildControl)
            e.desktop.AddWindow(Engine::Window({200, 200, 400, 300}, {200, 200}, 0, app));
        e.desktop.MovePointer({250, 220});
        e.Mode(IntervalMode::Fast);
        e.Left();
        e.Run(200);
        ASSERT_EQ(e.desktop.log.size(), 2u);
        for (const auto& d : e.desktop.log) {
            EXPECT_EQ(d.kind, c.byMessage ? DeliveredEvent::Message : DeliveredEvent::Input);
            if (c.byMessage) {
                EXPECT_EQ(d.window, app);
            }
        }
    }
}

TEST(EngineDelivery, MessageClicksCarryClientCoordinatesOfTheMomentAndTheButtonsKey) {
    Engine e;
    const WindowHandle app = e.AddFrontWindow(kAppRect, kAppClient);
    e.form.ckbFixaPonteiro.SetChecked(true);
    e.desktop.MovePointer({150, 160});
    e.Mode(IntervalMode::Fast);
    e.Left();
    e.Run(300);
    e.desktop.MoveWindowBy(app, 10, 5); // dragged between two clicks: client area now from (118,136)
    e.Run(200);
    e.Right();
    e.Run(300);
    e.Stop();
    e.desktop.MovePointer({114, 133}); // on the frame, left of and above the client area
    e.Left();
    e.Run(200);
    EXPECT_EQ(e.Trace(),
              (Lines{"200 +L msg 42,29", "215 -L msg 42,29", "400 +L msg 32,24", "415 -L msg 32,24",
                     "700 +R msg 32,24", "715 -R msg 32,24", "1000 +L msg -4,-3", "1015 -L msg -4,-3"}));
    for (const auto& d : e.desktop.log) {
        const bool left = d.code == Msg::LButtonDown || d.code == Msg::LButtonUp;
        EXPECT_EQ(d.wParam, left ? MouseKey::LButton : MouseKey::RButton);
    }
    EXPECT_EQ(e.desktop.log.back().lParam, 0xFFFDFFFCu); // negative coordinates travel as 16-bit patterns
}

TEST(EngineDelivery, AHeldButtonIsReleasedAtTheStopWhereThePointerIsThen) {
    Engine e;
    e.AddFrontWindow(kAppRect, kAppClient);
    e.desktop.MovePointer({150, 160});
    e.Mode(IntervalMode::Hold);
    e.Left();
    e.Run(500);
    e.desktop.MovePointer({160, 170});
    e.Stop();
    EXPECT_EQ(e.Trace(), (Lines{"200 +L msg 42,29", "500 -L msg 52,39"}));
}

TEST(EngineDelivery, BackgroundModeKeepsClickingTheLockedWindowAtItsClientPoint) {
    Engine e;
    const WindowHandle app = e.AddFrontWindow(kAppRect, kAppClient);
    e.form.ckbBackgroundWindow.SetChecked(true);
    e.desktop.MovePointer({150, 160});
    e.Mode(IntervalMode::Fast);
    e.Left();
    e.Run(300);

    // Covered by a window with a system menu that takes the front, then minimized; the pointer wanders off
    // and is followed, which must not move the locked point.
    e.AddFrontWindow({0, 0, 1920, 1080}, {0, 0}, Style::SysMenu);
    e.desktop.MoveWindowBy(app, -32100, -32100);
    e.desktop.MovePointer({700, 700});
    e.Run(200);
    e.Right(); // a new start keeps the lock
    e.Run(300);
    EXPECT_EQ(e.Trace(), (Lines{"200 +L msg 42,29", "215 -L msg 42,29", "400 +L msg 42,29",
                                "415 -L msg 42,29", "700 +R msg 42,29", "715 -R msg 42,29"}));
    for (const auto& d : e.desktop.log)
        EXPECT_EQ(d.window, app);
    EXPECT_TRUE(e.Messages().empty());

    // The stop forgets the lock: the next run resolves anew, finds the cover and refuses it.
    e.Stop();
    e.Left();
    e.Run(200);
    EXPECT_EQ(e.Messages(), (Lines{kBackgroundRefused}));
    EXPECT_EQ(e.desktop.log.size(), 6u);
}

// Background mode chosen while a run goes on keeps the window the last event resolved, at the pixel under
// the point at its first background click.
TEST(EngineDelivery, BackgroundModeChosenDuringARunLocksWhereItsFirstClickLands) {
    Engine e;
    const WindowHandle app = e.AddFrontWindow(kAppRect, kAppClient);
    e.desktop.MovePointer({150, 160});
    e.Mode(IntervalMode::Fast);
    e.Left();
    e.Run(200);
    e.form.ckbBackgroundWindow.SetChecked(true);
    e.desktop.MoveWindowBy(app, 10, 20);
    e.Run(200);
    e.desktop.MoveWindowBy(app, 300, 300);
    e.desktop.MovePointer({700, 700});
    e.Run(200);
    EXPECT_EQ(e.Trace(), (Lines{"200 +L msg 42,29", "215 -L msg 42,29", "400 +L msg 32,9", "415 -L msg 32,9",
                                "600 +L msg 32,9", "615 -L msg 32,9"}));
    EXPECT_TRUE(e.Messages().empty());
}

TEST(EngineDelivery, BackgroundModeRefusesAWindowThatIsNotInFront) {
    Engine e;
    e.AddFrontWindow(kAppRect, kAppClient);
    e.desktop.SetForeground(e.screen);
    e.form.ckbBackgroundWindow.SetChecked(true);
    e.desktop.MovePointer({150, 160});
    std::string statusWhileShown;
    bool runningWhileShown = true;
    e.m.dialogs.whileMessageBox = [&] {
        statusWhileShown = e.form.lblStatus.Caption();
        runningWhileShown = e.Running();
    };
    e.Left();
    e.Run(1000);
    EXPECT_EQ(e.Messages(), (Lines{kBackgroundRefused}));
    EXPECT_EQ(statusWhileShown, kStopped);
    EXPECT_FALSE(runningWhileShown);
    EXPECT_TRUE(e.desktop.log.empty());
}

TEST(EngineDelivery, TheClickLimitEndsTheRun) {
    struct Case {
        const char* name;
        int mode;
        const char* limit;
        std::int64_t runFor;
        Times presses;
        Times releases;
        bool stopped;
        const char* fieldAfter;
    };
    // clang-format off
    const Case cases[] = {
        {"3 in normal mode", IntervalMode::Normal, "3", 10000, {1000, 2000, 3000}, {1015, 2015, 3015}, true, "3"},
        {"1 in hold mode: the press is released at once", IntervalMode::Hold, "1", 5000, {200}, {200}, true, "1"},
        {"empty: no limit", IntervalMode::Fast, "", 1000, {200, 400, 600, 800, 1000}, {215, 415, 615, 815, 1015}, false, "0"},
        {"0: no limit", IntervalMode::Fast, "0", 1000, {200, 400, 600, 800, 1000}, {215, 415, 615, 815, 1015}, false, "0"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.Mode(c.mode);
        e.form.edtLimiteCliques.SetText(c.limit);
        e.Left();
        e.Run(c.runFor);
        EXPECT_EQ(e.PressTimes(), c.presses);
        EXPECT_EQ(e.ReleaseTimes(), c.releases);
        EXPECT_EQ(e.Running(), !c.stopped);
        EXPECT_EQ(e.form.lblStatus.Caption() == kStopped, c.stopped);
        EXPECT_EQ(e.form.edtLimiteCliques.Text(), c.fieldAfter);
    }

    SCOPED_TRACE("a new run counts from zero");
    Engine e;
    e.form.edtLimiteCliques.SetText("2");
    e.Left();
    e.Run(1500);
    e.Left(); // restarted after one click, at 1500
    e.Run(5000);
    EXPECT_EQ(e.PressTimes(), (Times{1000, 2500, 3500}));
}

TEST(EngineDelivery, ALimitThatIsNotANumberFailsEachClickAfterDeliveringIt) {
    Engine e;
    e.Mode(IntervalMode::Fast);
    e.form.edtLimiteCliques.SetText("x");
    e.Left();
    e.Run(300);
    // The error ends each event before the point is read again, but system input goes where the pointer is.
    e.desktop.MovePointer({400, 250});
    e.Run(300);
    EXPECT_EQ(e.Trace(), (Lines{"200 +L 300,200", "215 -L 300,200", "400 +L 400,250", "415 -L 400,250",
                                "600 +L 400,250", "615 -L 400,250"}));
    EXPECT_EQ(e.m.dialogs.Errors(), (Lines(3, "'x' is not a valid integer value")));
    EXPECT_TRUE(e.Running());
}

TEST(EngineDelivery, TheClickPointFollowsThePointerUnlessItIsFixed) {
    {
        SCOPED_TRACE("following");
        Engine e;
        const WindowHandle app = e.AddFrontWindow(kAppRect, kAppClient);
        e.desktop.MovePointer({700, 200});
        e.Mode(IntervalMode::Fast);
        e.Left();
        e.Run(300);
        // The point is read after each click: a move at 300 is taken up by the click at 600, which goes by
        // message to the window in front (the click at 400 still goes by system input, so where the pointer
        // is). The pointer cannot be read after that one (the secure desktop):
        // nothing goes at 800, and 1000 clicks where the pointer is found again.
        e.desktop.MovePointer({150, 160});
        e.Run(200);
        e.desktop.SetPointerReadable(false);
        e.Run(400);
        e.desktop.MovePointer({160, 170});
        e.desktop.SetPointerReadable(true);
        e.Run(100);
        EXPECT_EQ(e.Trace(),
                  (Lines{"200 +L 700,200", "215 -L 700,200", "400 +L 150,160", "415 -L 150,160",
                         "600 +L msg 42,29", "615 -L msg 42,29", "1000 +L msg 52,39", "1015 -L msg 52,39"}));
        EXPECT_EQ(e.desktop.log[4].window, app);
    }
    {
        SCOPED_TRACE("fixed: each press puts the pointer back on the click point first");
        Engine e;
        e.form.ckbFixaPonteiro.SetChecked(true);
        e.Mode(IntervalMode::Fast);
        e.Left();
        e.Run(300);
        e.desktop.MovePointer({400, 250});
        e.Run(100);
        EXPECT_EQ(e.Trace(), (Lines{"200 cursor 300,200", "200 +L 300,200", "215 -L 300,200",
                                    "400 cursor 300,200", "400 +L 300,200", "415 -L 300,200"}));
        EXPECT_EQ(e.desktop.log[4].pointer, (TPoint{300, 200}));
    }
    {
        SCOPED_TRACE("hold mode re-presses where the pointer is, as system input does");
        Engine e;
        e.Mode(IntervalMode::Hold);
        e.form.ckbReativaClique.SetChecked(true);
        e.Delays("0", "0", "1", "0");
        e.Left();
        e.Run(300);
        e.desktop.MovePointer({400, 250});
        e.Run(700);
        EXPECT_EQ(e.Trace(), (Lines{"200 +L 300,200", "700 -L 400,250", "900 +L 400,250"}));
    }
}

// A run that cannot read the pointer presses nowhere until the pointer is found, and a stop then releases
// a held button all the same (where the pointer is: system input goes nowhere else).
TEST(EngineDelivery, APointerThatCannotBeReadIsNeverTakenForTheScreensCorner) {
    Engine e;
    e.Mode(IntervalMode::Hold);
    e.desktop.SetPointerReadable(false);
    e.Left();
    e.Run(500);
    EXPECT_TRUE(e.desktop.log.empty());
    e.desktop.MovePointer({310, 210});
    e.desktop.SetPointerReadable(true);
    e.Run(100);
    e.desktop.MovePointer({0, 0});
    e.desktop.SetPointerReadable(false);
    e.Stop();
    EXPECT_EQ(e.Trace(), (Lines{"600 +L 310,210", "600 -L 0,0"}));
}

TEST(EngineDelivery, BothHeldButtonsAreReleasedLeftFirst) {
    Engine e;
    e.Mode(IntervalMode::Hold);
    e.Left();
    e.Run(300);
    e.Right(); // the left button stays held
    e.Run(250);
    e.desktop.MovePointer({310, 210});
    e.Run(50);
    e.Stop();
    e.Stop(); // nothing is held any more
    EXPECT_EQ(e.Trace(), (Lines{"200 +L 300,200", "500 +R 300,200", "600 -L 310,210", "600 -R 310,210"}));
}

TEST(EngineDelivery, AHungTargetDelaysButCannotFreezeTheRun) {
    {
        SCOPED_TRACE("hold mode: the stop still releases, and nothing stays held");
        Engine e;
        const WindowHandle app = e.AddFrontWindow(kAppRect, kAppClient);
        e.desktop.Window(app).hung = true;
        e.desktop.MovePointer({150, 160});
        e.Mode(IntervalMode::Hold);
        e.Left();
        e.Run(200);
        EXPECT_EQ(e.m.clock.Now(), 1200); // the press waited its bounded time
        e.Stop();
        e.Stop();
        EXPECT_EQ(e.Describe(e.desktop.unanswered), (Lines{"200 +L msg 42,29", "1200 -L msg 42,29"}));
        EXPECT_FALSE(e.Running());
    }
    {
        SCOPED_TRACE("fast mode: each message waits its bounded time, the stop ends the run");
        Engine e;
        const WindowHandle app = e.AddFrontWindow(kAppRect, kAppClient);
        e.desktop.Window(app).hung = true;
        e.desktop.MovePointer({150, 160});
        e.Mode(IntervalMode::Fast);
        e.Left();
        e.Run(5000);
        const auto tried = e.desktop.unanswered.size();
        // Each message waits its bounded 1000 ms; the ticks missed meanwhile give one press at once.
        EXPECT_EQ(e.Describe(e.desktop.unanswered),
                  (Lines{"200 +L msg 42,29", "1215 -L msg 42,29", "2215 +L msg 42,29", "3230 -L msg 42,29",
                         "4230 +L msg 42,29", "5245 -L msg 42,29"}));
        EXPECT_EQ(e.m.clock.Now(), 6245);
        e.Stop();
        e.Run(5000);
        EXPECT_EQ(e.desktop.unanswered.size(), tried);
        EXPECT_TRUE(e.desktop.log.empty());
    }
}

// A button message carries the point in the target's own coordinates. The system DPI here is 144 (the
// primary monitor at 150 %): a system-aware window works at its process's system DPI (144, or 120 for a
// program started before the scale was last changed), an unaware one at 96, a per-monitor aware one at
// its monitor's. The pointer lies 300 physical pixels right of and below the client corner.
TEST(EngineDelivery, MessageClicksLandOnThePixelUnderThePointerWhateverTheTargetsDpiAwareness) {
    enum Awareness { PerMonitor, System, OlderSystem, Unaware };
    struct Case {
        Awareness awareness;
        int monitorDpi;
        std::int32_t expected; // both coordinates
    };
    const Case cases[] = {
        {PerMonitor, 96, 300}, {PerMonitor, 144, 300}, {PerMonitor, 192, 300},  {System, 96, 450},
        {System, 144, 300},    {System, 192, 225},     {OlderSystem, 144, 250}, {Unaware, 96, 300},
        {Unaware, 144, 200},   {Unaware, 192, 150},
    };
    const char* const names[] = {"per-monitor aware", "system aware", "system aware at 120", "unaware"};
    for (const bool background : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(names[c.awareness]) + " at " + std::to_string(c.monitorDpi) +
                         (background ? " DPI, background lock" : " DPI, message path"));
            Engine e;
            const WindowHandle app = e.AddFrontWindow(kAppRect, kAppClient);
            const int logicalOf[] = {c.monitorDpi, 144, 120, 96};
            const int logical = logicalOf[c.awareness];
            e.desktop.Window(app).dpi = {logical, c.monitorDpi};
            e.form.ckbBackgroundWindow.SetChecked(background);
            e.form.ckbFixaPonteiro.SetChecked(true);
            e.desktop.MovePointer({kAppClient.X + 300, kAppClient.Y + 300});
            e.Mode(IntervalMode::Fast);
            e.Left();
            e.Run(400);
            const std::string at = std::to_string(c.expected) + "," + std::to_string(c.expected);
            EXPECT_EQ(e.Trace(), (Lines{"200 +L msg " + at, "215 -L msg " + at, "400 +L msg " + at,
                                        "415 -L msg " + at}));
        }
    }
}

// A monitor left of and above the primary one, at 150 %: screen coordinates are negative there on every
// path. The target is an unaware window on it.
TEST(EngineDelivery, AMonitorAtNegativeCoordinatesWorksOnEveryPath) {
    constexpr TRect kLeftRect{-1800, -300, -1300, 100};
    constexpr TPoint kLeftClient{-1792, -269};
    {
        SCOPED_TRACE("message path and background lock, pointer following");
        for (const bool background : {false, true}) {
            Engine e;
            const WindowHandle app = e.AddFrontWindow(kLeftRect, kLeftClient);
            e.desktop.Window(app).dpi = {96, 144};
            e.form.ckbBackgroundWindow.SetChecked(background);
            e.desktop.MovePointer({-1500, -100}); // client (292, 169) physical, (195, 113) logical
            e.Mode(IntervalMode::Fast);
            e.Left();
            e.Run(100);
            e.desktop.MovePointer({-1600, -200}); // followed: client (192, 69), (128, 46) logical
            e.Run(300);
            const std::string second = background ? "195,113" : "128,46";
            EXPECT_EQ(e.Trace(), (Lines{"200 +L msg 195,113", "215 -L msg 195,113", "400 +L msg " + second,
                                        "415 -L msg " + second}));
        }
    }
    {
        SCOPED_TRACE("system input with the fixed pointer");
        Engine e;
        e.desktop.SetForeground(e.screen); // nothing there is in front
        e.form.ckbFixaPonteiro.SetChecked(true);
        e.desktop.MovePointer({-1500, -100});
        e.Mode(IntervalMode::Fast);
        e.Left();
        e.Run(300);
        e.desktop.MovePointer({-10, -1});
        e.Run(100);
        EXPECT_EQ(e.Trace(), (Lines{"200 cursor -1500,-100", "200 +L -1500,-100", "215 -L -1500,-100",
                                    "400 cursor -1500,-100", "400 +L -1500,-100", "415 -L -1500,-100"}));
    }
}
