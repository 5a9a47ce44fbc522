#pragma once
// A waitable timer that wakes to the millisecond rather than on the 15.6 ms system tick, and the
// performance counter it is aimed with. Waitable timers signal late, by up to about a millisecond and a
// different amount each time (Wine rounds its waits to whole milliseconds): the timer learns how late it
// wakes and is aimed that much early; the rest, which is short, is slept where the system keeps short
// sleeps (FineSleep.h), and otherwise, or what is left after that, waited out awake.
#include "platform/WakeMargin.h"
#include "platform/win32/Handles.h"

#include <windows.h>

#include <cstdint>
#include <optional>

std::int64_t PerformanceTicks();
std::int64_t PerformanceFrequency();

// Asks the system for a 1 ms tick while it exists; for systems whose waitable timers have no
// high-resolution mode (Windows 7, some Wine versions).
class SystemTickRequest {
public:
    SystemTickRequest();
    SystemTickRequest(const SystemTickRequest&) = delete;
    SystemTickRequest& operator=(const SystemTickRequest&) = delete;
    ~SystemTickRequest();

private:
    UINT(WINAPI* end_)(UINT) = nullptr;
};

class PreciseTimer {
public:
    // Raises Exception when the system has no timer to give.
    PreciseTimer();
    PreciseTimer(const PreciseTimer&) = delete;
    PreciseTimer& operator=(const PreciseTimer&) = delete;

    // Blocks until the counter reaches the deadline (a PerformanceTicks value), or until interrupt (an
    // event, may be null) is signalled; false when interrupted.
    bool WaitUntil(std::int64_t deadline, HANDLE interrupt);
    // Cancels a wait that was cut short and lets the system tick go back to normal while nothing is
    // waited for.
    void Disarm();
    bool HighResolution() const { return highResolution_; }

private:
    void Arm(std::int64_t deadline);

    UniqueHandle timer_;
    bool highResolution_ = false;
    bool armed_ = false;
    WakeMargin margin_;
    WakeMargin fineMargin_;
    // Held only while armed, so that an idle program leaves the system tick alone.
    std::optional<SystemTickRequest> tick_;
};
