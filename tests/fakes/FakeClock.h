#pragma once
// A virtual clock that drives TTimer: events at start + k x interval, in time order, a deadline that
// passed while the thread was busy delivered once, late, and the ones after it back on schedule.
#include "platform/Dialogs.h"
#include "platform/Timer.h"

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

    void Start(TTimer& timer, std::uint32_t intervalMs) override;
    void Stop(TTimer& timer) override;

    bool IsRunning(const TTimer& timer) const;

private:
    struct Entry {
        TTimer* timer;
        std::int64_t start;
        std::uint32_t interval;
        std::int64_t next;
    };
    Entry* Find(const TTimer& timer);

    IDialogs& errors_;
    std::int64_t now_ = 0;
    std::vector<Entry> entries_;
};
