#pragma once
// The deadlines of one periodic timer on a tick counter (the performance counter): start + k x interval,
// each computed from the start so that no rounding adds up, and a wake-up that came late moves on to the
// first deadline still ahead instead of catching up in a burst. Portable, so that its arithmetic is
// tested on the host.
#include <algorithm>
#include <cstdint>
#include <random>

// Milliseconds in ticks of a counter running at ticksPerSecond, rounded down; exact for any count of
// milliseconds a run can reach, where ms x ticksPerSecond alone would overflow.
constexpr std::int64_t MsToTicks(std::uint64_t ms, std::int64_t ticksPerSecond) {
    const auto perSecond = static_cast<std::uint64_t>(ticksPerSecond);
    return static_cast<std::int64_t>((ms / 1000) * perSecond + (ms % 1000) * perSecond / 1000);
}

// Ticks in whole milliseconds, rounded down.
constexpr std::uint64_t TicksToMs(std::int64_t ticks, std::int64_t ticksPerSecond) {
    const auto t = static_cast<std::uint64_t>(ticks);
    const auto perSecond = static_cast<std::uint64_t>(ticksPerSecond);
    return (t / perSecond) * 1000 + (t % perSecond) * 1000 / perSecond;
}

// Ticks in units of 100 ns, the unit of the system's timers, rounded up so that a wait of that length never
// ends before the ticks have passed.
constexpr std::int64_t TicksToHundredNs(std::int64_t ticks, std::int64_t ticksPerSecond) {
    constexpr std::int64_t kPerSecond = 10'000'000;
    return (ticks / ticksPerSecond) * kPerSecond +
           ((ticks % ticksPerSecond) * kPerSecond + ticksPerSecond - 1) / ticksPerSecond;
}

// A random variation of a timer's deadlines: each one moves by an amount drawn afresh, uniformly within
// ± ms, around its place on the fixed schedule, so that the variation never adds up and the timer keeps
// its mean period. The seed makes the draws repeatable.
struct TimerJitter {
    std::uint32_t ms = 0;
    std::uint32_t seed = 0;
};

class PeriodicSchedule {
public:
    PeriodicSchedule(std::int64_t startTick, std::uint32_t intervalMs, std::int64_t ticksPerSecond,
                     TimerJitter jitter = {})
        : start_(startTick), interval_(intervalMs), perSecond_(ticksPerSecond),
          spread_(MsToTicks(jitter.ms, ticksPerSecond)), random_(jitter.seed) {
        next_ = Deadline(1) + Offset();
    }

    std::int64_t NextDeadline() const { return next_; }
    // The period a system timer may repeat at to meet these deadlines: none when they vary.
    std::uint32_t RepeatMs() const { return spread_ ? 0 : static_cast<std::uint32_t>(interval_); }

    // Once the counter has reached the next deadline: moves past it and past every other deadline up to
    // now, to the first one still ahead.
    void PassDeadlinesUpTo(std::int64_t now) {
        if (now < next_)
            return;
        // The first deadline whose place on the schedule may still, varied, lie ahead.
        const std::int64_t from = now - spread_;
        std::uint64_t k = from < start_ ? 1 : TicksToMs(from - start_, perSecond_) / interval_ + 1;
        while (k > index_ + 1 && Deadline(k - 1) > from)
            --k;
        while (Deadline(k) <= from)
            ++k;
        k = std::max(k, index_ + 1);
        std::int64_t next = Deadline(k) + Offset();
        while (next <= now)
            next = Deadline(++k) + Offset();
        index_ = k;
        next_ = next;
    }

private:
    std::int64_t Deadline(std::uint64_t k) const { return start_ + MsToTicks(k * interval_, perSecond_); }
    std::int64_t Offset() {
        return spread_ ? std::uniform_int_distribution<std::int64_t>(-spread_, spread_)(random_) : 0;
    }

    std::int64_t start_;
    std::uint64_t interval_;
    std::int64_t perSecond_;
    std::int64_t spread_;
    std::minstd_rand random_;
    std::uint64_t index_ = 1;
    std::int64_t next_ = 0;
};
