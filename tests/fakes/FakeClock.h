#pragma once
// A virtual clock, in milliseconds, that drives TTimer by the product's own schedule (PeriodicSchedule)
// and the scheduler's rule of delivery: at each deadline an event is queued unless one of that timer's
// events is queued already, and the thread takes the queued events whenever it is free. So a deadline
// that passed while the thread was busy is delivered once, late, and the ones after it are back on beat.
#include "platform/Dialogs.h"
#include "platform/Timer.h"
#include "platform/TimerSchedule.h"

#include <cstdint>
#include <vector>

class FakeClock : public ITimerScheduler {
public:
    explicit FakeClock(IDialogs& errors) : errors_(errors) {}

    std::int64_t Now() const { return now_; }
    // Runs every event due up to now + ms, then leaves the clock there.
    void Advance(std::int64_t ms);
    // The thread is busy for ms: time passes, nothing is delivered.
    void Busy(std::int64_t ms) { now_ += ms; }

    void Start(TTimer& timer, std::uint32_t intervalMs, TimerJitter jitter) override;
    void Stop(TTimer& timer) override;

    bool IsRunning(const TTimer& timer) const;

private:
    struct Entry {
        TTimer* timer;
        PeriodicSchedule schedule;
        bool queued;
        std::int64_t queuedAt; // the deadline its queued event is for
    };
    // What the scheduler's thread has done by now: queued the events of the deadlines that passed.
    void QueueDue();
    // The timer of the event queued first, taken off the queue; null when none is queued.
    TTimer* TakeQueued();

    IDialogs& errors_;
    std::int64_t now_ = 0;
    std::vector<Entry> entries_;
};
