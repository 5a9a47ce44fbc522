#pragma once
// TTimer: events Interval milliseconds apart, counted from the moment the timer was last started.
// Setting Enabled or Interval to the value it holds changes nothing (the count goes on); a new value
// restarts the count when the timer is then enabled with a non-zero interval. A disabled timer stays idle.
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/TimerSchedule.h"

#include <cstdint>

class TTimer;

// Delivers timer events on the user-interface thread: the first at start + Interval, then every
// Interval after, a deadline already passed skipped rather than delivered late in a burst.
class ITimerScheduler {
public:
    virtual ~ITimerScheduler() = default;
    // (Re)starts the count of timer from now, each deadline varied by the jitter. May raise when the
    // system has no timer to give.
    virtual void Start(TTimer& timer, std::uint32_t intervalMs, TimerJitter jitter) = 0;
    virtual void Stop(TTimer& timer) = 0;
};

class TTimer {
public:
    explicit TTimer(ITimerScheduler& scheduler) : scheduler_(scheduler) {}
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;
    ~TTimer();

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t intervalMs);
    // The variation of the deadlines from the next start of the count on; none by default.
    void SetJitter(TimerJitter jitter) { jitter_ = jitter; }

    TNotifyEvent OnTimer;
    // Called by the scheduler for each event.
    void Fire();
    // The same, reporting an error of the handler in the error box; the timer keeps running. The box's
    // own loop goes on dispatching this timer's events: while it is open their errors are not shown
    // again, so a handler that fails at every event leaves one box, not a pile of nested ones.
    void FireReportingErrors(IDialogs& errors) noexcept;

private:
    void Restart();

    ITimerScheduler& scheduler_;
    bool enabled_ = false;
    std::uint32_t interval_ = 1000;
    TimerJitter jitter_;
    bool scheduled_ = false;
    bool errorShown_ = false;
};
