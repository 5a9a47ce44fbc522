#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {
const char* const kWindowClosed = "A janela dos pontos foi fechada; os cliques pararam.";

// What a run aims at.
enum class Aim { ScreenPoints, InWindowPoints, InWindowBackground, OnePointBackground };
enum class Change { Closed, Minimized, Covered, HandleReused };
// What the run does once its window changed: clicks on, waits without clicking, or ends with the message.
enum class After { ClicksOn, Waits, Ends };

const char* Name(Aim run) {
    switch (run) {
    case Aim::ScreenPoints:
        return "screen points";
    case Aim::InWindowPoints:
        return "points in a window";
    case Aim::InWindowBackground:
        return "points in a window, in the background";
    case Aim::OnePointBackground:
        return "one point in the background";
    }
    return "";
}
const char* Name(Change change) {
    switch (change) {
    case Change::Closed:
        return "closed";
    case Change::Minimized:
        return "minimized";
    case Change::Covered:
        return "covered";
    case Change::HandleReused:
        return "its handle reused";
    }
    return "";
}

After Expected(Aim run, Change change) {
    if (run == Aim::ScreenPoints) // they click whatever lies under them
        return After::ClicksOn;
    if (change == Change::Closed || change == Change::HandleReused)
        return After::Ends;
    // A background run clicks its window covered or minimized; points in a window wait for it.
    return run == Aim::InWindowPoints ? After::Waits : After::ClicksOn;
}

// A program's window with the pointer over it, (100,100)-(600,500), client area from (108,131), and a
// child 50 pixels into it: a window that takes system input, or for a background run, one in front that
// takes messages.
struct AimedWindow {
    static constexpr std::uint32_t Process = 7;
    static constexpr TRect Rect{100, 100, 600, 500};
    WindowHandle window, child;
    WindowHandle cover = WindowHandle::None;

    AimedWindow(Engine& e, bool background) {
        window = e.AddFrontWindow(Rect, {108, 131}, background ? 0 : Style::SysMenu);
        e.desktop.Window(window).process = Process;
        FakeWindow c = Engine::Window({158, 181, 258, 231}, {158, 181}, 0, window);
        c.process = Process;
        child = e.desktop.AddWindow(c);
        e.desktop.MovePointer({300, 300});
    }

    // Another program's window at the same place, on top.
    static FakeWindow Other() {
        FakeWindow other = Engine::Window(Rect, {108, 131}, Style::SysMenu);
        other.process = 9;
        return other;
    }

    void Make(Engine& e, Change change) {
        switch (change) {
        case Change::Closed:
            e.desktop.Close(window);
            break;
        case Change::Minimized:
            e.desktop.Minimize(window);
            break;
        case Change::Covered:
            cover = e.desktop.AddWindow(Other());
            break;
        case Change::HandleReused:
            e.desktop.Close(window);
            e.desktop.ReuseHandle(window, Other());
            break;
        }
    }
    void Undo(Engine& e, Change change) {
        if (change == Change::Minimized)
            e.desktop.Restore(window);
        if (change == Change::Covered)
            e.desktop.Close(cover);
    }

    // Whether a press went to this window: a message to it or its child, or system input inside it.
    bool Holds(const DeliveredEvent& d) const {
        if (d.kind == DeliveredEvent::Message)
            return d.window == window || d.window == child;
        return d.pointer.X >= Rect.Left && d.pointer.X < Rect.Right && d.pointer.Y >= Rect.Top &&
               d.pointer.Y < Rect.Bottom;
    }
};

bool IsPress(const DeliveredEvent& d) {
    return d.kind == DeliveredEvent::Input ? (d.code & MouseEventFlag::LeftDown) != 0
                                           : d.kind == DeliveredEvent::Message && d.code == Msg::LButtonDown;
}

std::vector<DeliveredEvent> PressesSince(const Engine& e, std::size_t from) {
    std::vector<DeliveredEvent> out;
    for (std::size_t i = from; i < e.desktop.log.size(); ++i)
        if (IsPress(e.desktop.log[i]))
            out.push_back(e.desktop.log[i]);
    return out;
}

void Start(Engine& e, Aim run) {
    const bool background = run == Aim::InWindowBackground || run == Aim::OnePointBackground;
    e.form.ckbBackgroundWindow.SetChecked(background);
    if (run != Aim::OnePointBackground) {
        e.form.ckbSequencia.SetChecked(true);
        const bool inWindow = run != Aim::ScreenPoints;
        e.form.ckbPontosNaJanela.SetChecked(inWindow);
        // In the child, then in the window's own client area.
        e.form.lvPontos.SetPoints(inWindow ? std::vector<TListPoint>{{60, 60, 1}, {200, 200, 1}}
                                           : std::vector<TListPoint>{{168, 191, 1}, {308, 331, 1}});
    }
    e.Mode(IntervalMode::Fast);
    e.Left();
}
} // namespace

// No press lands outside the window a run aims at, whatever becomes of it, and a run whose window is gone
// ends, telling so once.
TEST(EngineAimedWindow, NoPressLandsOutsideTheAimedWindowAndAGoneWindowEndsTheRun) {
    for (const Aim run :
         {Aim::ScreenPoints, Aim::InWindowPoints, Aim::InWindowBackground, Aim::OnePointBackground})
        for (const Change change :
             {Change::Closed, Change::Minimized, Change::Covered, Change::HandleReused}) {
            SCOPED_TRACE(std::string(Name(run)) + ", the window " + Name(change));
            Engine e;
            const bool background = run == Aim::InWindowBackground || run == Aim::OnePointBackground;
            AimedWindow aimed(e, background);
            Start(e, run);
            e.Run(1000);
            const std::vector<DeliveredEvent> before = PressesSince(e, 0);
            ASSERT_FALSE(before.empty());
            for (const DeliveredEvent& d : before)
                EXPECT_TRUE(aimed.Holds(d)) << Engine::Describe(d);

            aimed.Make(e, change);
            const std::size_t changedAt = e.desktop.log.size();
            e.Run(2000);
            const std::vector<DeliveredEvent> after = PressesSince(e, changedAt);
            EXPECT_TRUE(e.desktop.lost.empty()) << "a press went to a dead handle";
            switch (Expected(run, change)) {
            case After::ClicksOn:
                EXPECT_FALSE(after.empty());
                for (const DeliveredEvent& d : after)
                    EXPECT_TRUE(run == Aim::ScreenPoints || aimed.Holds(d)) << Engine::Describe(d);
                EXPECT_TRUE(e.Running());
                EXPECT_TRUE(e.Messages().empty());
                break;
            case After::Waits:
                EXPECT_TRUE(after.empty()) << Engine::Describe(after.front());
                EXPECT_TRUE(e.Running());
                EXPECT_TRUE(e.Messages().empty());
                aimed.Undo(e, change);
                e.Run(1000);
                EXPECT_FALSE(PressesSince(e, changedAt).empty()) << "no click once the window is back";
                for (const DeliveredEvent& d : PressesSince(e, changedAt))
                    EXPECT_TRUE(aimed.Holds(d)) << Engine::Describe(d);
                break;
            case After::Ends:
                EXPECT_TRUE(after.empty()) << Engine::Describe(after.front());
                EXPECT_FALSE(e.Running());
                EXPECT_EQ(e.Messages(), std::vector<std::string>{kWindowClosed});
                break;
            }
        }
}

// While the point capture is up, a run delivers nothing (the capture would take the run's click for the
// user's), counts nothing, and clicks on once it is gone.
TEST(EngineAimedWindow, ARunDeliversNothingToThePointCapture) {
    for (const bool inFront : {false, true}) { // system input, or messages to a window in front
        SCOPED_TRACE(inFront ? "messages" : "system input");
        Engine e;
        e.form.edtLimiteCliques.SetText("3");
        e.Mode(IntervalMode::Fast);
        e.Left();
        e.Run(200);
        FakeWindow layer = Engine::Window({0, 0, 1920, 1080});
        layer.pointCapture = true;
        const WindowHandle capture = e.desktop.AddWindow(layer);
        if (inFront)
            e.desktop.SetForeground(capture);
        e.Run(1000);
        EXPECT_EQ(e.PressTimes(), std::vector<std::int64_t>{200});
        e.desktop.Close(capture);
        e.Run(400);
        EXPECT_EQ(e.PressTimes().size(), 3u);
        EXPECT_FALSE(e.Running());
    }
}
