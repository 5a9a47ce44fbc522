#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {
using Lines = std::vector<std::string>;
const char* const kStopped = " Status: cliques desativados";
const char* const kEmptyList = "A lista de pontos está vazia!\r\r"
                               "Acrescente pontos em \"Mais opções\" ou desmarque \"Clicar em sequência nos "
                               "pontos da lista\".";
const char* const kBackgroundRefused = "Não é possível usar o \"Clique em Background\" na janela clicada!\r\r"
                                       "Tente deixar a janela ativa antes de executar o Tapwick!";

// A popup in front, clicked by messages where no child lies: outer rectangle (100,100)-(600,500), client
// area from (108,131). Its two children lie 50 pixels into its client area: one at client (50, 50), the
// other at (200, 50), each 100 x 50.
struct PopupWithChildren {
    WindowHandle window, first, second;
    explicit PopupWithChildren(Engine& e) {
        window = e.AddFrontWindow({100, 100, 600, 500}, {108, 131});
        first = e.desktop.AddWindow(Engine::Window({158, 181, 258, 231}, {158, 181}, 0, window));
        second = e.desktop.AddWindow(Engine::Window({308, 181, 408, 231}, {308, 181}, 0, window));
    }
};

void UseList(Engine& e, std::vector<TListPoint> points, bool inWindow = false) {
    e.form.ckbSequencia.SetChecked(true);
    e.form.ckbPontosNaJanela.SetChecked(inWindow);
    e.form.lvPontos.SetPoints(std::move(points));
}

// The press of every event as the letter of its list point (system input carries the point in dx, dy),
// "?" for anywhere else.
std::string PressedPoints(const Engine& e, const std::vector<TListPoint>& points) {
    std::string out;
    for (const auto& d : e.desktop.log) {
        if (d.kind != DeliveredEvent::Input || (d.code & MouseEventFlag::LeftDown) == 0)
            continue;
        char letter = '?';
        for (std::size_t i = 0; i < points.size(); ++i)
            if (d.point == TPoint{points[i].X, points[i].Y} && d.pointer == d.point)
                letter = static_cast<char>('A' + i);
        out += letter;
    }
    return out;
}
} // namespace

TEST(EngineList, EachEventClicksTheCurrentPointAndTheListStartsAgainOrEnds) {
    const std::vector<TListPoint> points{{500, 400, 1}, {600, 450, 2}, {700, 300, 1}};
    enum Clicks { Single = 0, Double = 1 };
    struct Case {
        const char* name;
        int mode;
        bool once;
        const char* limit;
        int clicks;
        std::int64_t runFor;
        std::string pressed;
        bool stopped;
    };
    // clang-format off
    const Case cases[] = {
        {"normal mode: round and round", IntervalMode::Normal, false, "", Single, 8000, "ABBCABBC", false},
        {"advanced mode", IntervalMode::Advanced, false, "", Single, 2300, "ABBCABBC", false},
        {"fast mode, ending with the list", IntervalMode::Fast, true, "", Single, 3000, "ABBC", true},
        {"the limit counts events", IntervalMode::Fast, false, "3", Single, 3000, "ABB", true},
        {"a limit past the list's end", IntervalMode::Fast, true, "9", Single, 3000, "ABBC", true},
        {"two clicks an event, one event spent", IntervalMode::Fast, false, "", Double, 800, "AABBBBCC", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        UseList(e, points);
        e.Mode(c.mode);
        e.Delays("0", "0", "0", "300");
        e.form.ckbPararNoFim.SetChecked(c.once);
        e.form.edtLimiteCliques.SetText(c.limit);
        e.form.rgCliquesPorVez.SetItemIndex(c.clicks);
        e.Left();
        e.Run(c.runFor);
        EXPECT_EQ(PressedPoints(e, points), c.pressed);
        EXPECT_EQ(e.Running(), !c.stopped);
        EXPECT_EQ(e.form.lblStatus.Caption() == kStopped, c.stopped);
        EXPECT_EQ(e.desktop.Pointer(), (TPoint{300, 200})); // back where the user left it
    }

    SCOPED_TRACE("a new start begins the list again; hold mode presses where the pointer is");
    Engine e;
    UseList(e, points);
    e.Mode(IntervalMode::Fast);
    e.Left();
    e.Run(500);
    e.Right();
    e.Run(200);
    EXPECT_EQ(PressedPoints(e, points), "AB");
    ASSERT_EQ(e.desktop.log.size(), 12u);
    EXPECT_EQ(e.Describe(e.desktop.log[9]), "700 +R 500,400");
    e.desktop.log.clear();
    e.Mode(IntervalMode::Hold);
    e.Left();
    e.Run(200);
    EXPECT_EQ(e.Trace(), (Lines{"915 +L 300,200"}));
}

// Each point finds its own window: a message to the popup in front where no child lies, system input
// with the pointer taken to the point and back elsewhere.
TEST(EngineList, ScreenPointsEachFindTheirOwnTarget) {
    Engine e;
    const PopupWithChildren popup(e);
    UseList(e, {{150, 160, 1}, {168, 186, 1}, {800, 600, 1}}); // the popup, its first child, the screen
    e.desktop.MovePointer({700, 700});
    e.Mode(IntervalMode::Fast);
    e.Left();
    e.Run(500);
    e.desktop.MovePointer({710, 690}); // between two events: the pointer goes back to where it is now
    e.Run(100);
    EXPECT_EQ(e.Trace(),
              (Lines{"200 +L msg 42,29", "215 -L msg 42,29", "400 cursor 168,186", "400 +L 168,186",
                     "415 -L 168,186", "415 cursor 700,700", "600 cursor 800,600", "600 +L 800,600",
                     "615 -L 800,600", "615 cursor 710,690"}));
    EXPECT_EQ(e.desktop.log[0].window, popup.window);
}

// The points lie in the client area of the window the pointer stood over at the start (here over one of
// its children): each goes to the child under it, through the window's client area of that moment.
TEST(EngineList, PointsInAWindowFollowItWhenItMoves) {
    Engine e;
    const PopupWithChildren popup(e);
    UseList(e, {{60, 55, 1}, {300, 300, 1}, {210, 60, 1}}, true);
    e.desktop.MovePointer({350, 200});
    e.Mode(IntervalMode::Fast);
    e.Left();
    e.Run(700);
    e.desktop.MoveWindowBy(popup.window, 200, 100);
    e.Run(600);
    EXPECT_EQ(
        e.Trace(),
        (Lines{"200 cursor 168,186",  "200 +L 168,186",     "215 -L 168,186",      "215 cursor 350,200",
               "400 +L msg 300,300",  "415 -L msg 300,300", "600 cursor 318,191",  "600 +L 318,191",
               "615 -L 318,191",      "615 cursor 350,200", "800 cursor 368,286",  "800 +L 368,286",
               "815 -L 368,286",      "815 cursor 350,200", "1000 +L msg 300,300", "1015 -L msg 300,300",
               "1200 cursor 518,291", "1200 +L 518,291",    "1215 -L 518,291",     "1215 cursor 350,200"}));
    EXPECT_EQ(e.desktop.log[4].window, popup.window);
}

// A background run locks the window in front at its first event and finds each point's child and client
// point there, in the coordinates each works in: they all go on arriving, in turn, once the window is
// covered and minimized.
TEST(EngineList, ABackgroundRunClicksEveryPointInItsChildWhateverTheDpiAwareness) {
    struct Case {
        const char* name;
        TWindowDpi dpi;
        Lines messages; // the client points of the first child, the second and the popup
    };
    const Case cases[] = {
        {"cannot tell", {0, 0}, {"60,30", "90,40", "300,300"}},
        {"per-monitor aware", {144, 144}, {"60,30", "90,40", "300,300"}},
        {"unaware at 150 %", {96, 144}, {"40,20", "60,27", "200,200"}},
        {"system aware at 200 %", {96, 192}, {"30,15", "45,20", "150,150"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        const PopupWithChildren popup(e);
        for (const WindowHandle w : {popup.window, popup.first, popup.second})
            e.desktop.Window(w).dpi = c.dpi;
        e.form.ckbBackgroundWindow.SetChecked(true);
        e.form.ckbFixaPonteiro.SetChecked(true);
        UseList(e, {{110, 80, 1}, {290, 90, 2}, {300, 300, 1}}, true);
        e.desktop.MovePointer({450, 400});
        e.Mode(IntervalMode::Fast);
        e.Left();
        e.Run(300);
        e.AddFrontWindow({0, 0, 1920, 1080}, {0, 0}, Style::SysMenu);
        e.desktop.Minimize(popup.window);
        e.Run(600);
        e.Right(); // a new start keeps the lock, and begins the list again
        e.Run(200);
        const Lines& m = c.messages;
        EXPECT_EQ(e.Trace(), (Lines{"200 +L msg " + m[0], "215 -L msg " + m[0], "400 +L msg " + m[1],
                                    "415 -L msg " + m[1], "600 +L msg " + m[1], "615 -L msg " + m[1],
                                    "800 +L msg " + m[2], "815 -L msg " + m[2], "1100 +R msg " + m[0],
                                    "1115 -R msg " + m[0]}));
        const std::vector<WindowHandle> order{popup.first, popup.second, popup.second, popup.window,
                                              popup.first};
        for (std::size_t i = 0; i < e.desktop.log.size(); ++i)
            EXPECT_EQ(e.desktop.log[i].window, order[i / 2]) << i;
        EXPECT_TRUE(e.Messages().empty());
    }

    SCOPED_TRACE("a window that is not in front at the first event is refused");
    Engine e;
    PopupWithChildren popup(e);
    e.desktop.SetForeground(e.screen);
    e.form.ckbBackgroundWindow.SetChecked(true);
    UseList(e, {{110, 80, 1}});
    e.desktop.MovePointer({450, 400});
    e.Left();
    e.Run(1000);
    EXPECT_EQ(e.Messages(), (Lines{kBackgroundRefused}));
    EXPECT_TRUE(e.desktop.log.empty());
    EXPECT_FALSE(e.Running());
}

// A monitor left of and above the primary one, at 150 %, with an unaware popup on it: the points are
// negative there, on the screen and as the window's children see them.
TEST(EngineList, AMonitorAtNegativeCoordinatesWorksForEveryKindOfList) {
    struct Case {
        const char* name;
        bool inWindow;
        bool background;
        std::vector<TListPoint> points;
        Lines trace;
    };
    // clang-format off
    const Case cases[] = {
        {"screen points", false, false, {{-1500, -100, 1}, {-1700, -500, 1}},
         {"200 +L msg 195,113", "215 -L msg 195,113", "400 cursor -1700,-500", "400 +L -1700,-500",
          "415 -L -1700,-500", "415 cursor 300,200"}},
        {"points in the window, one in its frame left of and above its client area", true, false,
         {{292, 169, 1}, {-5, -20, 1}},
         {"200 +L msg 195,113", "215 -L msg 195,113", "400 +L msg -3,-13", "415 -L msg -3,-13"}},
        {"background", true, true, {{292, 169, 1}, {150, 60, 1}},
         {"200 +L msg 195,113", "215 -L msg 195,113", "400 +L msg 100,40", "415 -L msg 100,40"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.desktop.AddWindow(
            Engine::Window({-1920, -600, 0, 480}, {-1920, -600})); // the left monitor's desktop
        const WindowHandle popup = e.AddFrontWindow({-1800, -300, -1300, 100}, {-1792, -269});
        e.desktop.Window(popup).dpi = {96, 144};
        e.form.ckbBackgroundWindow.SetChecked(c.background);
        UseList(e, c.points, c.inWindow);
        e.desktop.MovePointer(c.inWindow ? TPoint{-1500, -100} : TPoint{300, 200});
        e.Mode(IntervalMode::Fast);
        e.Left();
        e.Run(300);
        if (c.background)
            e.desktop.Minimize(popup);
        e.Run(100);
        EXPECT_EQ(e.Trace(), c.trace);
    }
}

TEST(EngineList, TheClicksOfAPointVaryAroundIt) {
    Engine e;
    const std::vector<TListPoint> points{{500, 400, 1}, {1700, 900, 1}};
    UseList(e, points);
    e.form.edtVariarPosicao.SetText("10");
    e.Mode(IntervalMode::Fast);
    e.Left();
    e.Run(200 * 400);
    int presses = 0;
    for (const auto& d : e.desktop.log) {
        if (d.kind != DeliveredEvent::Input || (d.code & MouseEventFlag::LeftDown) == 0)
            continue;
        const TListPoint& p = points[presses++ % 2];
        const std::int64_t dx = d.point.X - p.X, dy = d.point.Y - p.Y;
        EXPECT_LE(dx * dx + dy * dy, 100) << presses;
        EXPECT_EQ(d.pointer, d.point);
    }
    EXPECT_EQ(presses, 400);
    EXPECT_EQ(e.desktop.Pointer(), (TPoint{300, 200}));
}

TEST(EngineList, AnEmptyListStartsNoRunAndStopsOne) {
    Engine e;
    UseList(e, {});
    e.Mode(IntervalMode::Fast);
    e.Left();
    e.Run(1000);
    EXPECT_FALSE(e.Running());
    EXPECT_EQ(e.Messages(), (Lines{kEmptyList}));
    EXPECT_TRUE(e.desktop.log.empty());

    SCOPED_TRACE("hold mode does not use the list");
    e.Mode(IntervalMode::Hold);
    e.Left();
    e.Run(200);
    e.Stop();
    EXPECT_EQ(e.Trace(), (Lines{"1200 +L 300,200", "1200 -L 300,200"}));

    SCOPED_TRACE("a list emptied during a run stops it");
    e.desktop.log.clear();
    e.Mode(IntervalMode::Fast);
    e.form.lvPontos.SetPoints({{500, 400, 1}});
    e.Left();
    e.Run(300);
    e.form.lvPontos.SetPoints({});
    std::string statusWhileShown;
    e.m.dialogs.whileMessageBox = [&] { statusWhileShown = e.form.lblStatus.Caption(); };
    e.Run(200);
    EXPECT_FALSE(e.Running());
    EXPECT_EQ(statusWhileShown, kStopped);
    EXPECT_EQ(e.Messages(), (Lines{kEmptyList, kEmptyList}));
    EXPECT_EQ(e.desktop.log.size(), 4u);
}
