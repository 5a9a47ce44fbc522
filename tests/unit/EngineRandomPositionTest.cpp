#include "EngineFixture.h"
#include "principal/engine/RandomOffset.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace {
using Lines = std::vector<std::string>;

std::int64_t SquaredDistance(TPoint a, TPoint b) {
    const std::int64_t dx = a.X - b.X, dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}

TPoint PointOf(std::uint32_t lParam) {
    return {static_cast<std::int16_t>(lParam & 0xFFFF), static_cast<std::int16_t>(lParam >> 16)};
}

// Where each press landed: the client point of a message, or the pointer of a synthesized press.
std::vector<TPoint> PressPoints(const Engine& e) {
    std::vector<TPoint> out;
    for (const auto& d : e.desktop.log) {
        if (d.kind == DeliveredEvent::Message && d.code == Msg::LButtonDown)
            out.push_back(PointOf(d.lParam));
        if (d.kind == DeliveredEvent::Input &&
            d.code == (MouseEventFlag::Absolute | MouseEventFlag::LeftDown))
            out.push_back(d.pointer);
    }
    return out;
}

// A popup in front with its client area from (108, 131): clicked by messages.
WindowHandle AddPopup(Engine& e, TPoint clientSize = {}) {
    const WindowHandle app = e.AddFrontWindow({100, 100, 600, 500}, {108, 131});
    e.desktop.Window(app).clientSize = clientSize;
    return app;
}
} // namespace

TEST(RandomOffset, EveryPixelOfTheDiscIsAsLikelyAndNoneOutside) {
    SeededRandom random(7);
    EXPECT_EQ(RandomOffset(random, 0), TPoint{});
    EXPECT_EQ(RandomOffset(random, -3), TPoint{});

    std::map<std::pair<int, int>, int> seen;
    for (int i = 0; i < 13000; ++i) {
        const TPoint p = RandomOffset(random, 2);
        ++seen[{p.X, p.Y}];
    }
    EXPECT_EQ(seen.size(), 13u); // the 13 pixels within 2 of the centre
    for (const auto& [point, count] : seen) {
        EXPECT_LE(point.first * point.first + point.second * point.second, 4);
        EXPECT_NEAR(count, 1000, 150) << point.first << "," << point.second;
    }
}

TEST(RandomOffset, TheRadiusIsScaledToTheMonitorsDpi) {
    TEdit field;
    const std::tuple<const char*, int, std::int32_t> cases[] = {
        {"10", 96, 10}, {"10", 144, 15}, {"10", 0, 10}, {"0", 144, 0}, {"", 96, 0}, {"-5", 96, 0},
    };
    for (const auto& [text, dpi, radius] : cases) {
        field.SetText(text);
        EXPECT_EQ(PositionRadius(field, [dpi] { return dpi; }), radius) << text << " at " << dpi;
    }
}

TEST(EngineRandomPosition, EachEventLandsAnywhereWithinTheRadiusWithItsPressAndRelease) {
    for (const int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        const std::int32_t radius = dpi == 96 ? 10 : 15;
        Engine e;
        AddPopup(e);
        e.desktop.monitorDpi = dpi;
        e.desktop.MovePointer({300, 300}); // client (192, 169)
        e.Mode(IntervalMode::Fast);
        e.form.edtVariarPosicao.SetText("10");
        e.Left();
        e.Run(200 * 1000);
        const std::vector<TPoint> presses = PressPoints(e);
        ASSERT_EQ(presses.size(), 1000u);
        std::set<std::pair<int, int>> distinct;
        std::int64_t farthest = 0;
        for (const TPoint p : presses) {
            farthest = std::max(farthest, SquaredDistance(p, {192, 169}));
            distinct.insert({p.X, p.Y});
        }
        EXPECT_LE(farthest, radius * radius);
        EXPECT_GT(farthest, (radius - 2) * (radius - 2)); // out to the edge
        EXPECT_GT(distinct.size(), 200u);
        for (std::size_t i = 0; i + 1 < e.desktop.log.size(); i += 2)
            EXPECT_EQ(e.desktop.log[i].lParam, e.desktop.log[i + 1].lParam);
    }
}

TEST(EngineRandomPosition, TheRunsPointNeverWanders) {
    for (const bool fixed : {false, true}) {
        SCOPED_TRACE(fixed ? "fixed pointer" : "following the pointer");
        Engine e;
        e.desktop.MovePointer({300, 200}); // over the screen behind: system input
        e.form.ckbFixaPonteiro.SetChecked(fixed);
        e.Mode(IntervalMode::Fast);
        e.form.rgCliquesPorVez.SetItemIndex(1);
        e.form.edtVariarPosicao.SetText("10");
        e.Left();
        e.Run(200 * 1000);
        const std::vector<TPoint> presses = PressPoints(e);
        ASSERT_EQ(presses.size(), 2000u);
        for (std::size_t i = 0; i < presses.size(); ++i) {
            EXPECT_LE(SquaredDistance(presses[i], {300, 200}), 100) << i;
            if (i % 2 == 1) {
                EXPECT_EQ(presses[i], presses[i - 1]); // both clicks of an event at one point
            }
        }
        EXPECT_EQ(e.desktop.Pointer(), (TPoint{300, 200}));
    }
}

TEST(EngineRandomPosition, APointerTheUserMovesDuringAClickStaysThereAndIsFollowed) {
    Engine e;
    e.Mode(IntervalMode::Fast);
    e.form.edtVariarPosicao.SetText("10");
    e.desktop.duringPause = [&] {
        if (e.m.clock.Now() == 215)
            e.desktop.MovePointer({700, 500});
    };
    e.Left();
    e.Run(400);
    EXPECT_EQ(e.desktop.Pointer(), (TPoint{700, 500}));
    const std::vector<TPoint> presses = PressPoints(e);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_LE(SquaredDistance(presses[1], {700, 500}), 100);
}

TEST(EngineRandomPosition, MessageClicksStayInsideTheTargetsClientArea) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "background mode" : "window in front");
        Engine e;
        const WindowHandle app = AddPopup(e, {20, 10});
        e.form.ckbBackgroundWindow.SetChecked(background);
        e.form.ckbFixaPonteiro.SetChecked(true);
        e.desktop.MovePointer({110, 132}); // client (2, 1), near its top-left corner
        e.Mode(IntervalMode::Fast);
        e.form.edtVariarPosicao.SetText("40");
        e.Left();
        e.Run(200 * 1000);
        const std::vector<TPoint> presses = PressPoints(e);
        ASSERT_EQ(presses.size(), 1000u);
        std::set<int> xs, ys;
        for (const TPoint p : presses) {
            EXPECT_TRUE(p.X >= 0 && p.X < 20 && p.Y >= 0 && p.Y < 10) << p.X << "," << p.Y;
            xs.insert(p.X);
            ys.insert(p.Y);
        }
        EXPECT_EQ(xs.size(), 20u); // every column and row is reached, the edges included
        EXPECT_EQ(ys.size(), 10u);
        for (const auto& d : e.desktop.log)
            EXPECT_EQ(d.window, app);
    }
}

// The run takes a variation changed during it at its next event; a text that is not a number is told,
// and the run goes on with the variation it had.
TEST(EngineRandomPosition, AVariationChangedDuringARunTakesEffectAtItsNextEvent) {
    Engine e;
    e.Mode(IntervalMode::Fast);
    e.Left();
    e.Run(1000);
    for (const TPoint p : PressPoints(e))
        EXPECT_EQ(p, (TPoint{300, 200}));
    e.form.edtVariarPosicao.SetText("10");
    e.form.edtVariarPosicao.SetText("1x");
    EXPECT_EQ(e.m.dialogs.Errors(), (Lines{"'1x' is not a valid integer value"}));
    e.Run(4000);
    const std::vector<TPoint> presses = PressPoints(e);
    ASSERT_EQ(presses.size(), 25u);
    std::set<std::pair<int, int>> landed;
    for (std::size_t i = 5; i < presses.size(); ++i) {
        EXPECT_LE(SquaredDistance(presses[i], {300, 200}), 100) << i;
        landed.insert({presses[i].X, presses[i].Y});
    }
    EXPECT_GT(landed.size(), 5u);
    EXPECT_TRUE(e.Running());
}
