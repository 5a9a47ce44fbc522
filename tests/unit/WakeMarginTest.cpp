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
    std::vector<std::int64_t> spread; // 100, 200, ..., 1600
    for (std::int64_t late = 100; late <= 1600; late += 100)
        spread.push_back(late);
    std::vector<std::int64_t> oneStall(15, 500);
    oneStall.push_back(50'000);
    std::vector<std::int64_t> mostlyStalls(9, 40'000);
    mostlyStalls.insert(mostlyStalls.end(), 7, 500);
    const std::vector<std::int64_t> sixteenLate(16, 900);
    std::vector<std::int64_t> thenPunctual = sixteenLate;
    thenPunctual.insert(thenPunctual.end(), 16, 200);
    // Initial margin 1000, cap 2000.
    const Case cases[] = {
        {"nothing seen yet", {}, 1000},
        {"one wake-up", {400}, 400},
        {"of sixteen, the upper median, not the mean", spread, 900},
        {"of three, the middle one", {300, 700, 350}, 350},
        {"one stall of the machine among sixteen does not move it", oneStall, 500},
        {"stalls count as the cap, not as themselves", mostlyStalls, 2000},
        {"an early wake-up counts as none", {-300, -100, -200}, 0},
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
