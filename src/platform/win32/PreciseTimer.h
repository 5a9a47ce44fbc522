#pragma once
// A waitable timer that wakes to the millisecond rather than on the 15.6 ms system tick, and the
// performance counter it is aimed with. Waitable timers signal late, by up to about a millisecond and a
// different amount each time (Wine rounds its waits to whole milliseconds): the timer learns how late it
// wakes and is aimed that much early. Each deadline costs one wait and nothing is waited out awake: what
// is left, a fraction of a millisecond either way, no user or target can see.
#include "platform/WakeMargin.h"
#include "platform/win32/Handles.h"

#include <windows.h>

#include <cstdint>
#include <optional>

// What a timer that the system would not give or set raises.
inline constexpr char kNoTimersAvailable[] = "Not enough timers available";

std::int64_t PerformanceTicks();
std::int64_t PerformanceFrequency();

// Asks the system for a 1 ms tick while it exists; for systems whose waitable timers have no
// high-resolution mode (Windows 7, 8 and 10 before 1803).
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

    // Blocks until about the deadline (a PerformanceTicks value), or until interrupt (an event, may be
    // null) is signalled: false then. repeatMs: the interval that the deadlines after this one follow, or
    // 0; the timer is set to repeat at it, so that the wait for the next deadline needs no new setting.
    // Raises Exception when the system will not set or wait on the timer.
    bool WaitUntil(std::int64_t deadline, std::uint32_t repeatMs, HANDLE interrupt);
    // Cancels the timer and lets the system tick go back to normal while nothing is waited for.
    void Disarm();

private:
    void Arm(std::int64_t aim, std::uint32_t repeatMs);
    // Where the timer signals next, while it is armed.
    std::int64_t NextAim() const;

    const std::int64_t frequency_;
    // How far the aim may stray from where the timer is set before it is set again; and how early a
    // wake-up may come before it counts as a signal left over from an earlier setting.
    const std::int64_t slack_;
    UniqueHandle timer_;
    bool highResolution_ = false;
    bool armed_ = false;
    std::int64_t armedAt_ = 0;   // the first aim of the current setting
    std::uint32_t repeatMs_ = 0; // its period, 0 for none
    std::uint64_t signals_ = 0;  // how many periods of it have passed
    WakeMargin margin_;
    // Held only while armed, so that an idle program leaves the system tick alone.
    std::optional<SystemTickRequest> tick_;
};
