#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {
const char* const kProtected =
    "A janela clicada pertence a um programa executado como administrador: o Windows não deixa o "
    "Tapwick clicar nela!\r\rPara clicar nesse programa, execute também o Tapwick como administrador.";
using Lines = std::vector<std::string>;
using Times = std::vector<std::int64_t>;
constexpr TPoint kOverApp{150, 160};
constexpr TPoint kOverScreen{700, 700};
} // namespace

TEST(EngineProtectedWindow, NothingGoesToAWindowOfAHigherIntegrityLevel) {
    enum Path { SystemInput, MessagePath, BackgroundLock };
    struct Level {
        const char* name;
        IntegrityRank rank;
    };
    const Level levels[] = {{"lower", IntegrityRank::Lower},
                            {"equal", IntegrityRank::Equal},
                            {"higher", IntegrityRank::Higher},
                            {"unreadable", IntegrityRank::Unreadable},
                            {"access denied", IntegrityRank::AccessDenied}};
    for (const Path path : {SystemInput, MessagePath, BackgroundLock}) {
        for (const Level& level : levels) {
            SCOPED_TRACE(std::string(level.name) + " on path " + std::to_string(path));
            Engine e;
            const WindowHandle app =
                e.AddFrontWindow(kAppRect, kAppClient, path == SystemInput ? Style::SysMenu : 0);
            e.desktop.Window(app).integrity = level.rank;
            e.form.ckbFixaPonteiro.SetChecked(
                true); // the pointer would be placed before a system-input press
            e.form.ckbBackgroundWindow.SetChecked(path == BackgroundLock);
            e.desktop.MovePointer(kOverApp);
            e.Mode(IntervalMode::Fast);
            e.Left();
            e.Run(700);

            const bool shielded =
                level.rank == IntegrityRank::Higher || level.rank == IntegrityRank::AccessDenied;
            if (shielded) {
                EXPECT_TRUE(e.desktop.log.empty());
                EXPECT_EQ(e.Messages(), (Lines{kProtected}));
            } else {
                EXPECT_EQ(e.PressTimes(), (Times{200, 400, 600}));
                EXPECT_TRUE(e.Messages().empty());
            }
            EXPECT_TRUE(e.Running());
            for (const auto& d : e.desktop.log) {
                EXPECT_EQ(d.kind == DeliveredEvent::Message, path != SystemInput);
            }
        }
    }
}

TEST(EngineProtectedWindow, ClicksResumeOffTheWindowAndTheUserIsToldOnceARun) {
    Engine e;
    const WindowHandle app = e.AddFrontWindow(kAppRect, kAppClient, Style::SysMenu);
    e.desktop.Window(app).integrity = IntegrityRank::Higher;
    e.form.edtLimiteCliques.SetText("3"); // withheld clicks do not count
    Times pressesWhileShown;
    e.m.dialogs.whileMessageBox = [&] {
        e.Run(400); // the box's own loop: the run goes on beneath it, with no second box
        pressesWhileShown = e.PressTimes();
    };
    e.desktop.MovePointer(kOverApp);
    e.Mode(IntervalMode::Fast);
    e.Left();
    e.Run(200);
    EXPECT_TRUE(pressesWhileShown.empty());
    // Each move is taken up by the pointer following after the next event, withheld or not.
    e.desktop.MovePointer(kOverScreen);
    e.Run(400);
    e.desktop.MovePointer(kOverApp);
    e.Run(400);
    e.desktop.MovePointer(kOverScreen);
    e.Run(400);
    EXPECT_EQ(e.PressTimes(), (Times{1000, 1200, 1800}));
    EXPECT_EQ(e.Messages(), (Lines{kProtected}));
    EXPECT_FALSE(e.Running()) << "the third delivered click reached the limit";

    e.desktop.MovePointer(kOverApp);
    e.Left();
    e.Run(200);
    EXPECT_EQ(e.Messages(), (Lines{kProtected, kProtected})) << "a new run tells again";
}

TEST(EngineProtectedWindow, HoldModePressesOnlyWhereItCanAlsoRelease) {
    Engine e;
    const WindowHandle app = e.AddFrontWindow(kAppRect, kAppClient);
    e.desktop.Window(app).integrity = IntegrityRank::Higher;
    e.desktop.MovePointer(kOverApp);
    e.Mode(IntervalMode::Hold);
    e.Left();
    e.Run(500);
    e.Stop();
    EXPECT_TRUE(e.desktop.log.empty()) << "no press, so no release either";

    // The window under the start point changes to one that takes clicks: the press that was withheld
    // comes at the next event, and the stop releases it.
    e.Left();
    e.Run(300);
    e.desktop.Window(app).integrity = IntegrityRank::Equal;
    e.Run(300);
    e.Stop();
    EXPECT_EQ(e.Trace(), (Lines{"900 +L msg 42,29", "1100 -L msg 42,29"}));
}

// The system may refuse a button message, access denied, to a window whose level did not look higher: the
// click goes no further (no release, nothing counted) and the user is told as for a higher level. Hold
// mode tries its press again at the next event.
TEST(EngineProtectedWindow, AMessageRefusedForAccessCountsAsAShieldedWindow) {
    for (const int mode : {IntervalMode::Fast, IntervalMode::Hold}) {
        SCOPED_TRACE(mode);
        Engine e;
        const WindowHandle app = e.AddFrontWindow(kAppRect, kAppClient);
        e.desktop.Window(app).deniesMessages = true;
        e.form.edtLimiteCliques.SetText("1"); // a refused click that counted would end the run
        e.desktop.MovePointer(kOverApp);
        e.Mode(mode);
        e.Left();
        e.Run(700);
        EXPECT_TRUE(e.desktop.log.empty());
        EXPECT_EQ(e.Messages(), (Lines{kProtected}));
        e.desktop.Window(app).deniesMessages = false;
        e.Run(200);
        EXPECT_EQ(e.PressTimes(), (Times{800}));
    }
}
