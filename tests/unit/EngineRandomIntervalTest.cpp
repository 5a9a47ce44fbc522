#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {
// The presses of a run, each against its place on the fixed schedule (first + k x period).
struct Spread {
    std::int64_t most = 0;    // the largest distance from its place
    std::size_t distinct = 0; // how many different distances
};
Spread AroundSchedule(const std::vector<std::int64_t>& presses, std::int64_t first, std::int64_t period) {
    Spread spread;
    std::set<std::int64_t> offsets;
    for (std::size_t k = 0; k < presses.size(); ++k) {
        const std::int64_t offset = presses[k] - (first + static_cast<std::int64_t>(k) * period);
        spread.most = std::max(spread.most, std::abs(offset));
        offsets.insert(offset);
    }
    spread.distinct = offsets.size();
    return spread;
}
} // namespace

// Each event comes within the variation of its place on the run's fixed schedule, never off it by more,
// and the variation is capped where it would bring two events closer than the least period.
TEST(EngineRandomInterval, EventsVaryAroundTheFixedScheduleWithinTheirLimit) {
    struct Case {
        const char* name;
        int mode;
        const char* advancedMs;
        const char* variation;
        std::int64_t firstPlace; // where the first press would come unvaried
        std::int64_t period;
        std::int64_t most; // the variation the run may use
    };
    // clang-format off
    const Case cases[] = {
        {"fast, ± 50", IntervalMode::Fast, "0", "50", 200, 200, 50},
        {"normal, ± 300", IntervalMode::Normal, "0", "300", 1000, 1000, 300},
        {"fast, more than the period leaves", IntervalMode::Fast, "0", "500", 200, 200, 90},
        {"advanced 40 ms, capped at half of 40 - 20", IntervalMode::Advanced, "40", "100", -1, 40, 10},
        {"off", IntervalMode::Fast, "0", "0", 200, 200, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.Mode(c.mode);
        e.Delays("0", "0", "0", c.advancedMs);
        e.form.edtVariarIntervalo.SetText(c.variation);
        e.Left();
        e.Run(60 * c.period + 1000);
        std::vector<std::int64_t> presses = e.PressTimes();
        ASSERT_GE(presses.size(), 50u);
        // An advanced run counts its own period from its first event, which comes at the base period.
        std::int64_t first = c.firstPlace;
        if (first < 0) {
            first = presses.front() + c.period;
            presses.erase(presses.begin());
        }
        const Spread spread = AroundSchedule(presses, first, c.period);
        EXPECT_LE(spread.most, c.most);
        if (c.most > 0)
            EXPECT_GT(spread.distinct, 10u) << "the variation is not drawn afresh";
        else
            EXPECT_EQ(spread.distinct, 1u);
    }
}

TEST(EngineRandomInterval, HoldModeAndAVariationThatIsNoNumber) {
    Engine hold;
    hold.Mode(IntervalMode::Hold);
    hold.form.edtVariarIntervalo.SetText("150");
    hold.Left();
    hold.Run(1000);
    EXPECT_EQ(hold.PressTimes(), (std::vector<std::int64_t>{200}));

    Engine bad;
    bad.Mode(IntervalMode::Fast);
    bad.form.edtVariarIntervalo.SetText("5x");
    bad.Left();
    bad.Run(1000);
    EXPECT_FALSE(bad.Running());
    EXPECT_TRUE(bad.PressTimes().empty());
    EXPECT_EQ(bad.m.dialogs.Errors(), (std::vector<std::string>{"'5x' is not a valid integer value"}));
}
