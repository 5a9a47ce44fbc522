#include "platform/WakeMargin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(WakeMargin, FollowsTheMedianOfTheRecentLatenessWithinItsBounds) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> lateness;
        std::int64_t margin;
    };
    const std::vector<std::int64_t> sixteenLate(16, 900);
    std::vector<std::int64_t> thenPunctual = sixteenLate;
    thenPunctual.insert(thenPunctual.end(), 16, 200);
    // Initial margin 1000, cap 2000.
    const Case cases[] = {
        {"nothing seen yet", {}, 1000},
        {"one wake-up", {400}, 400},
        {"the middle one, not the mean", {300, 700, 350}, 350},
        {"a stall counts as the cap and does not move the median", {500, 600, 50'000, 550, 520}, 550},
        {"an early wake-up counts as none", {-300, -100, 200}, 0},
        {"the oldest make way", thenPunctual, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WakeMargin margin(1000, 2000);
        for (std::int64_t late : c.lateness)
            margin.Record(late);
        EXPECT_EQ(margin.Margin(), c.margin);
    }
}
