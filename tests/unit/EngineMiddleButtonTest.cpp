#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {
using Lines = std::vector<std::string>;
} // namespace

TEST(EngineMiddleButton, AMiddleRunClicksTheMiddleButtonOnEitherPathUpToTheLimit) {
    struct Case {
        const char* name;
        bool popupInFront; // no system menu: button messages
        Lines trace;
    };
    const Case cases[] = {
        {"system input", false, {"200 +M 150,160", "215 -M 150,160", "400 +M 150,160", "415 -M 150,160"}},
        {"messages", true, {"200 +M msg 42,29", "215 -M msg 42,29", "400 +M msg 42,29", "415 -M msg 42,29"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.AddFrontWindow(kAppRect, kAppClient, c.popupInFront ? 0 : Style::SysMenu);
        e.desktop.MovePointer({150, 160});
        e.Mode(IntervalMode::Fast);
        e.form.edtLimiteCliques.SetText("2");
        e.Middle();
        e.Run(1000);
        EXPECT_EQ(e.Trace(), c.trace);
        EXPECT_FALSE(e.Running());
        for (const auto& d : e.desktop.log) {
            if (d.kind == DeliveredEvent::Message) {
                EXPECT_EQ(d.wParam, MouseKey::MButton); // the release too, as for the other buttons
            }
        }
    }
}

TEST(EngineMiddleButton, HoldModeHoldsTheMiddleButtonAndTheStopReleasesIt) {
    Engine e;
    e.m.window.visible = false;
    e.desktop.MovePointer({150, 160});
    e.Mode(IntervalMode::Hold);
    e.Middle();
    EXPECT_EQ(e.form.lblStatus.Caption(), " Status: clique do meio ativado");
    EXPECT_EQ(e.m.shell.appIcon, FakeShell::HandleOf(IconResource::MiddleRun));
    e.Run(1000);
    e.desktop.MovePointer({160, 170});
    e.Left(); // another run leaves the middle button held until the next release
    e.Run(200);
    e.Stop();
    EXPECT_EQ(e.Trace(), (Lines{"200 +M 150,160", "1200 +L 160,170", "1200 -L 160,170", "1200 -M 160,170"}));
    EXPECT_EQ(e.form.lblStatus.Caption(), " Status: cliques desativados");
    EXPECT_EQ(e.m.shell.appIcon, FakeShell::HandleOf(IconResource::Idle));
}
