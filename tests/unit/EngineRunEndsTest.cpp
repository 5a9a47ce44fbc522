// Runs that end by themselves: after a number of seconds, or when the user moves the pointer away.
#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {
using Times = std::vector<std::int64_t>;
const char* const kStopped = " Status: cliques desativados";
} // namespace

TEST(EngineRunEnds, AfterItsSecondsEveryKindOfRunEndsAsTheStopHotkeyEndsIt) {
    struct Case {
        const char* name;
        int mode;
        const char* seconds;
        std::size_t presses;
        std::int64_t lastRelease;
    };
    const Case cases[] = {
        {"normal, 1 s", IntervalMode::Normal, "10", 10, 10015},
        {"fast, 200 ms", IntervalMode::Fast, "2", 10, 2015},
        // The first event comes at the base 200 ms, then one every 20 ms on the run's clock: 1 + 490.
        {"advanced, 20 ms", IntervalMode::Advanced, "10", 491, 10015},
        {"hold: the held button is let go", IntervalMode::Hold, "2", 1, 2001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.Mode(c.mode);
        e.Delays("0", "0", "0", "20");
        e.form.edtPararDepois.SetText(c.seconds);
        e.form.ckbExibir.SetChecked(true);
        e.m.window.visible = false;
        e.Left();
        e.Run(30000);
        EXPECT_FALSE(e.Running());
        EXPECT_EQ(e.PressTimes().size(), c.presses);
        EXPECT_EQ(e.ReleaseTimes().back(), c.lastRelease);
        EXPECT_EQ(e.form.lblStatus.Caption(), kStopped);
        EXPECT_TRUE(e.m.window.visible); // "show on stop" as for any stop
    }
}

TEST(EngineRunEnds, OnlyTheUsersOwnMovesEndARun) {
    struct Case {
        const char* name;
        void (*setUp)(Engine&);
    };
    const Case cases[] = {
        {"clicking at the pointer", [](Engine&) {}},
        {"through a list of points far away",
         [](Engine& e) {
             e.form.ckbSequencia.SetChecked(true);
             e.form.lvPontos.SetPoints({{900, 700, 1}, {50, 40, 1}});
         }},
        {"at a random position", [](Engine& e) { e.form.edtVariarPosicao.SetText("200"); }},
        {"with the fixed pointer", [](Engine& e) { e.form.ckbFixaPonteiro.SetChecked(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.Mode(IntervalMode::Fast);
        e.form.edtPararMovimento.SetText("20");
        c.setUp(e);
        e.Left();
        e.Run(2000);
        ASSERT_TRUE(e.Running()) << "the run's own moves ended it";
        TPoint at;
        e.desktop.GetCursorPos(at);
        e.desktop.InjectedMove({at.X + 300, at.Y}); // another program's
        e.desktop.UserMovesPointer({at.X + 300 + 20, at.Y});
        e.Run(100);
        ASSERT_TRUE(e.Running()) << "20 px is not more than 20";
        e.desktop.UserMovesPointer({at.X + 300 + 20, at.Y + 1});
        const std::size_t presses = e.PressTimes().size();
        e.Run(10);
        EXPECT_FALSE(e.Running());
        EXPECT_EQ(e.form.lblStatus.Caption(), kStopped);
        e.Run(1000);
        EXPECT_EQ(e.PressTimes().size(), presses);
    }
}
