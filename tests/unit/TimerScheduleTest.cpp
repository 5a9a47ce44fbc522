#include "platform/TimerSchedule.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
// The exact deadline, in wide arithmetic that cannot overflow or accumulate rounding.
std::int64_t ExactDeadline(std::int64_t start, std::uint64_t k, std::uint32_t intervalMs,
                           std::int64_t perSecond) {
    const unsigned __int128 ticks =
        static_cast<unsigned __int128>(k) * intervalMs * static_cast<std::uint64_t>(perSecond);
    return start + static_cast<std::int64_t>(ticks / 1000);
}
} // namespace

TEST(PeriodicSchedule, DeadlinesStayOnStartPlusMultiplesOfTheIntervalWithoutDrift) {
    struct Case {
        std::int64_t perSecond;
        std::uint32_t intervalMs;
    };
    // Counter rates of real machines: 10 MHz, the ACPI timer, a TSC; a 15 ms step does not divide evenly.
    const Case cases[] = {{10'000'000, 15}, {3'579'545, 15}, {3'579'545, 5}, {2'893'437'500, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perSecond);
        const std::int64_t start = 123'456'789;
        PeriodicSchedule schedule(start, c.intervalMs, c.perSecond);
        for (std::uint64_t k = 1; k <= 200'000; ++k) {
            ASSERT_EQ(schedule.NextDeadline(), ExactDeadline(start, k, c.intervalMs, c.perSecond))
                << "k=" << k;
            schedule.PassDeadlinesUpTo(schedule.NextDeadline());
        }
    }
}

TEST(PeriodicSchedule, ALateWakeUpMovesToTheFirstDeadlineStillAhead) {
    // A 1 kHz counter, so ticks read as milliseconds; start at 1000, interval 100.
    struct Case {
        std::int64_t now;
        std::int64_t next;
    };
    const Case cases[] = {
        {1099, 1100},           // not yet due: nothing moves
        {1100, 1200},           // exactly on time
        {1150, 1200},           // a little late
        {1399, 1400},           // three deadlines missed, the last one just ahead
        {1400, 1500},           // landing exactly on a later deadline passes it too
        {1'001'001, 1'001'100}, // after a long sleep
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        PeriodicSchedule schedule(1000, 100, 1000);
        schedule.PassDeadlinesUpTo(c.now);
        EXPECT_EQ(schedule.NextDeadline(), c.next);
        schedule.PassDeadlinesUpTo(schedule.NextDeadline());
        EXPECT_EQ(schedule.NextDeadline(), c.next + 100); // and back on the beat
    }
}

TEST(PeriodicSchedule, TheLongestIntervalOnAFastCounterDoesNotOverflow) {
    const std::uint32_t longest = 4'294'967'295u;
    const std::int64_t perSecond = 3'000'000'000;
    PeriodicSchedule schedule(5, longest, perSecond);
    EXPECT_EQ(schedule.NextDeadline(), 5 + ExactDeadline(0, 1, longest, perSecond));
    schedule.PassDeadlinesUpTo(schedule.NextDeadline() + 1);
    EXPECT_EQ(schedule.NextDeadline(), 5 + ExactDeadline(0, 2, longest, perSecond));
    EXPECT_EQ(TicksToMs(ExactDeadline(0, 3, longest, perSecond), perSecond), 3ull * longest);
}

TEST(TicksToHundredNs, RoundsUpSoThatATimerNeverEndsAWaitEarly) {
    struct Case {
        std::int64_t ticks;
        std::int64_t perSecond;
        std::int64_t hundredNs;
    };
    const Case cases[] = {
        {0, 3'579'545, 0},
        {1, 10'000'000, 1}, // the counter already counts in 100 ns
        {123'456, 10'000'000, 123'456},
        {1, 3'579'545, 3},                                        // 2.79 units
        {3'579'545, 3'579'545, 10'000'000},                       // one second exactly, no rounding added
        {3'579'546, 3'579'545, 10'000'003},                       // and one tick more
        {1, 1000, 10'000},                                        // a slower counter than the unit
        {2'893'437'500 * 86'400, 2'893'437'500, 864'000'000'000}, // a day on a fast counter, no overflow
        {2'893'437'500LL * 86'400 + 1, 2'893'437'500, 864'000'000'001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ticks << " at " << c.perSecond);
        EXPECT_EQ(TicksToHundredNs(c.ticks, c.perSecond), c.hundredNs);
    }
}
