#include "fakes/FakeClock.h"

#include <algorithm>

namespace {
constexpr std::int64_t kTicksPerSecond = 1000; // the clock counts milliseconds
}

bool FakeClock::IsRunning(const TTimer& timer) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; });
}

void FakeClock::Start(TTimer& timer, std::uint32_t intervalMs, TimerJitter jitter) {
    Stop(timer);
    if (intervalMs != 0)
        entries_.push_back({&timer, PeriodicSchedule(now_, intervalMs, kTicksPerSecond, jitter), false, 0});
}

void FakeClock::Stop(TTimer& timer) {
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

void FakeClock::QueueDue() {
    for (Entry& e : entries_) {
        if (e.schedule.NextDeadline() > now_)
            continue;
        if (!e.queued) {
            e.queued = true;
            e.queuedAt = e.schedule.NextDeadline();
        }
        e.schedule.PassDeadlinesUpTo(now_);
    }
}

TTimer* FakeClock::TakeQueued() {
    Entry* first = nullptr;
    for (Entry& e : entries_)
        if (e.queued && (!first || e.queuedAt < first->queuedAt))
            first = &e;
    if (!first)
        return nullptr;
    first->queued = false;
    return first->timer;
}

void FakeClock::Advance(std::int64_t ms) {
    const std::int64_t until = now_ + ms;
    while (now_ <= until) {
        QueueDue();
        // The event may restart or stop its timer, or keep the thread busy past later deadlines.
        if (TTimer* timer = TakeQueued()) {
            timer->FireReportingErrors(errors_);
            continue;
        }
        const auto earliest =
            std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
                return a.schedule.NextDeadline() < b.schedule.NextDeadline();
            });
        if (earliest == entries_.end() || earliest->schedule.NextDeadline() > until)
            break;
        now_ = earliest->schedule.NextDeadline();
    }
    now_ = std::max(now_, until);
}
