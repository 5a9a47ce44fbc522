#pragma once
// Timer events on the user-interface thread at start + k x Interval, to the millisecond. A worker thread
// waits once on a PreciseTimer for the earliest deadline and posts one message per event to a hidden
// message-only window of the thread that built the scheduler, so every message loop, the modal ones of
// message boxes, menus and dialogs included, dispatches the events.
#include "platform/Dialogs.h"
#include "platform/Timer.h"

#include <cstdint>
#include <memory>

class Win32TimerScheduler : public ITimerScheduler {
public:
    // On the user-interface thread. The window and the worker are made at the first Start.
    Win32TimerScheduler();
    Win32TimerScheduler(const Win32TimerScheduler&) = delete;
    Win32TimerScheduler& operator=(const Win32TimerScheduler&) = delete;
    ~Win32TimerScheduler() override;

    // Where an error raised by a timer's handler is shown; without it the error is dropped. Either way
    // the timer keeps running. A timer the system will not set once the timers run is shown there too.
    void ReportErrorsTo(IDialogs* dialogs) { dialogs_ = dialogs; }

    // Raises Exception when the system has no timer to give.
    void Start(TTimer& timer, std::uint32_t intervalMs, TimerJitter jitter) override;
    void Stop(TTimer& timer) override;

private:
    class Worker;
    void Fire(TTimer& timer) noexcept;
    void Report(const char* error) noexcept;

    std::unique_ptr<Worker> worker_;
    IDialogs* dialogs_ = nullptr;
};
