#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {
using Lines = std::vector<std::string>;
using Times = std::vector<std::int64_t>;
enum Clicks { Single = 0, Double = 1, Triple = 2 }; // items of the clicks-per-event group
} // namespace

// The presses after the first, 15 ms after the release before them, are what the system takes for a
// double or triple click; a window whose class asks for double-clicks gets the second as such, as real
// input would give it, and the third as a plain press again.
TEST(EngineMultiClick, EachEventGivesItsClicksAtOnePoint) {
    struct Case {
        const char* name;
        int clicks;
        bool byMessage;
        std::uint32_t classStyle;
        void (Engine::*start)();
        std::uint32_t key; // wParam of every message
        Lines firstEvent;
    };
    const std::uint32_t dbl = ClassStyle::DblClks;
    // clang-format off
    const Case cases[] = {
        {"double, system input", Double, false, dbl, &Engine::Left, 0,
         {"200 +L 150,160", "215 -L 150,160", "230 +L 150,160", "245 -L 150,160"}},
        {"double, messages, class without double-clicks", Double, true, 0, &Engine::Left, MouseKey::LButton,
         {"200 +L msg 42,29", "215 -L msg 42,29", "230 +L msg 42,29", "245 -L msg 42,29"}},
        {"double, messages, class with double-clicks", Double, true, dbl, &Engine::Left, MouseKey::LButton,
         {"200 +L msg 42,29", "215 -L msg 42,29", "230 *L msg 42,29", "245 -L msg 42,29"}},
        {"triple, messages, class with double-clicks", Triple, true, dbl, &Engine::Left, MouseKey::LButton,
         {"200 +L msg 42,29", "215 -L msg 42,29", "230 *L msg 42,29", "245 -L msg 42,29",
          "260 +L msg 42,29", "275 -L msg 42,29"}},
        {"double, right button", Double, true, dbl, &Engine::Right, MouseKey::RButton,
         {"200 +R msg 42,29", "215 -R msg 42,29", "230 *R msg 42,29", "245 -R msg 42,29"}},
        {"double, middle button", Double, true, dbl, &Engine::Middle, MouseKey::MButton,
         {"200 +M msg 42,29", "215 -M msg 42,29", "230 *M msg 42,29", "245 -M msg 42,29"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        const WindowHandle app = e.AddFrontWindow(kAppRect, kAppClient, c.byMessage ? 0 : Style::SysMenu);
        e.desktop.Window(app).classStyle = c.classStyle;
        e.desktop.MovePointer({150, 160});
        e.Mode(IntervalMode::Fast);
        e.form.rgCliquesPorVez.SetItemIndex(c.clicks);
        (e.*c.start)();
        e.Run(399);
        EXPECT_EQ(e.Trace(), c.firstEvent);
        for (const auto& d : e.desktop.log) {
            if (d.kind == DeliveredEvent::Message) {
                EXPECT_EQ(d.wParam, c.key);
            }
        }
    }
}

TEST(EngineMultiClick, HoldModePressesOnce) {
    Engine e;
    e.Mode(IntervalMode::Hold);
    e.form.rgCliquesPorVez.SetItemIndex(Triple);
    e.Left();
    e.Run(1000);
    EXPECT_EQ(e.Trace(), (Lines{"200 +L 300,200"}));
}

TEST(EngineMultiClick, TheLimitCountsEvents) {
    Engine e;
    e.Mode(IntervalMode::Fast);
    e.form.rgCliquesPorVez.SetItemIndex(Triple);
    e.form.edtLimiteCliques.SetText("2");
    e.Left();
    e.Run(2000);
    EXPECT_EQ(e.PressTimes(), (Times{200, 230, 260, 400, 430, 460}));
    EXPECT_FALSE(e.Running());
}

// An advanced period must leave room for all the clicks of an event before the next begins.
TEST(EngineMultiClick, TheLeastAdvancedPeriodGrowsWithTheClicks) {
    struct Case {
        int clicks;
        const char* ms;
        const char* refusal; // nullptr: accepted
        Times presses;       // of the first two events, none of the third
    };
    // clang-format off
    const Case cases[] = {
        {Single, "20", nullptr, {200, 220}},
        {Single, "19", "Tempo do clique é inválido, valor deve ser maior que 20 ms!", {}},
        {Double, "60", nullptr, {200, 230, 260, 290}},
        {Double, "59", "Tempo do clique é inválido para cliques duplos, valor deve ser maior ou igual a 60 ms!", {}},
        {Triple, "90", nullptr, {200, 230, 260, 290, 320, 350}},
        {Triple, "89", "Tempo do clique é inválido para cliques triplos, valor deve ser maior ou igual a 90 ms!", {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clicks + 1 << " clicks, " << c.ms << " ms");
        Engine e;
        e.Mode(IntervalMode::Advanced);
        e.Delays("0", "0", "0", c.ms);
        e.form.rgCliquesPorVez.SetItemIndex(c.clicks);
        e.Left();
        e.Run(200 + 2 * std::stoi(c.ms) - 1); // the first event at 200, the third one period after the second
        EXPECT_EQ(e.PressTimes(), c.presses);
        EXPECT_EQ(e.Messages(), c.refusal ? Lines{c.refusal} : Lines{});
        if (c.refusal) {
            EXPECT_FALSE(e.Running());
        }
    }
}
