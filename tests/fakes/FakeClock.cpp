#include "fakes/FakeClock.h"

#include <algorithm>

FakeClock::Entry* FakeClock::Find(const TTimer& timer) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; });
    return it == entries_.end() ? nullptr : &*it;
}

bool FakeClock::IsRunning(const TTimer& timer) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; });
}

void FakeClock::Start(TTimer& timer, std::uint32_t intervalMs) {
    Stop(timer);
    entries_.push_back({&timer, now_, intervalMs, now_ + intervalMs});
}

void FakeClock::Stop(TTimer& timer) {
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

void FakeClock::Advance(std::int64_t ms) {
    const std::int64_t until = now_ + ms;
    for (;;) {
        auto due = std::min_element(entries_.begin(), entries_.end(),
                                    [](const Entry& a, const Entry& b) { return a.next < b.next; });
        if (due == entries_.end() || due->next > until)
            break;
        now_ = std::max(now_, due->next);
        // The next deadline is fixed before the event runs: the event may restart or stop its timer.
        const std::int64_t k = (now_ - due->start) / due->interval + 1;
        due->next = due->start + k * due->interval;
        TTimer* timer = due->timer;
        timer->FireReportingErrors(errors_);
        // Deadlines that passed while the event ran are skipped, not delivered in a burst.
        if (Entry* e = Find(*timer); e && e->next <= now_ && e->interval > 0) {
            const std::int64_t late = (now_ - e->start) / e->interval;
            e->next = std::max(e->next, e->start + late * e->interval);
            if (e->next < now_)
                e->next = now_;
        }
    }
    now_ = std::max(now_, until);
}
