#include "platform/TimerSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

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

// Each varied deadline lies within the spread of its place on the fixed schedule, drawn afresh (the
// offsets differ and centre on nought), so the mean period stays exact over a long run and two deadlines
// never come closer than the interval less twice the spread.
TEST(PeriodicSchedule, AVariedScheduleStaysAroundTheFixedOneAndDoesNotDrift) {
    struct Case {
        std::uint32_t intervalMs;
        std::uint32_t jitterMs;
    };
    constexpr std::int64_t perSecond = 1'000'000;
    for (const Case c : {Case{200, 50}, Case{1000, 490}, Case{60, 20}, Case{20, 0}}) {
        SCOPED_TRACE(std::to_string(c.intervalMs) + " ms ± " + std::to_string(c.jitterMs));
        PeriodicSchedule schedule(0, c.intervalMs, perSecond, {c.jitterMs, 7});
        const std::int64_t spread = c.jitterMs * perSecond / 1000;
        const std::int64_t period = c.intervalMs * perSecond / 1000;
        constexpr int kEvents = 10'000;
        std::int64_t previous = 0;
        std::int64_t offsetSum = 0;
        std::int64_t leastGap = period;
        std::int64_t mostGap = 0;
        for (int k = 1; k <= kEvents; ++k) {
            const std::int64_t deadline = schedule.NextDeadline();
            const std::int64_t offset = deadline - k * period;
            ASSERT_LE(std::abs(offset), spread) << "event " << k;
            offsetSum += offset;
            leastGap = std::min(leastGap, deadline - previous);
            mostGap = std::max(mostGap, deadline - previous);
            previous = deadline;
            schedule.PassDeadlinesUpTo(deadline);
        }
        EXPECT_GE(leastGap, period - 2 * spread);
        // The mean of 10,000 uniform offsets lies well within 5 % of the spread of nought.
        EXPECT_LE(std::abs(offsetSum / kEvents), spread / 20);
        EXPECT_EQ(schedule.RepeatMs(), c.jitterMs ? 0u : c.intervalMs);
        if (c.jitterMs)
            EXPECT_GT(mostGap - leastGap, spread) << "the gaps do not spread";
        else
            EXPECT_EQ(mostGap, leastGap);
    }
}

// Deadlines that passed while the thread was busy are skipped, never delivered late in a burst, whether
// their varied moment lies before or after their place on the schedule.
TEST(PeriodicSchedule, AVariedDeadlineThatPassedIsSkipped) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        PeriodicSchedule schedule(0, 100, 1000, {40, seed});
        std::int64_t now = 0;
        for (std::int64_t stall : {130, 1, 999, 55, 40, 2000}) {
            now = std::max(now + stall, schedule.NextDeadline());
            schedule.PassDeadlinesUpTo(now);
            const std::int64_t next = schedule.NextDeadline();
            ASSERT_GT(next, now) << "seed " << seed;
            const std::int64_t place = (next + 50) / 100 * 100;
            ASSERT_LE(std::abs(next - place), 40) << "seed " << seed;
        }
    }
}
