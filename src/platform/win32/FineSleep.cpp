#include "platform/win32/FineSleep.h"

#include "platform/win32/PreciseTimer.h"

#include <windows.h>

namespace {
using DelayFn = LONG(NTAPI*)(BOOLEAN alertable, PLARGE_INTEGER interval);

// Five sleeps of 0.2 ms that each end within 0.5 ms: a system that ends sleeps on a tick of a millisecond
// or more passes all five by chance rarely, and pays for it only with a later wake-up.
constexpr int kTrials = 5;
constexpr std::int64_t kTrialUs = 200;
constexpr std::int64_t kMostTrialUs = 500;

DelayFn Delay() {
    static const DelayFn delay = reinterpret_cast<DelayFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtDelayExecution")));
    return delay;
}

bool ShortSleepsEndOnTime() {
    if (!Delay())
        return false;
    const std::int64_t frequency = PerformanceFrequency();
    for (int trial = 0; trial < kTrials; ++trial) {
        const std::int64_t start = PerformanceTicks();
        FineSleep(frequency * kTrialUs / 1'000'000);
        if (PerformanceTicks() - start > frequency * kMostTrialUs / 1'000'000)
            return false;
    }
    return true;
}
} // namespace

bool FineSleepsKept() {
    static const bool kept = ShortSleepsEndOnTime();
    return kept;
}

void FineSleep(std::int64_t ticks) {
    const std::int64_t frequency = PerformanceFrequency();
    // Relative (negative), in 100 ns units rounded up: never shorter than asked.
    LARGE_INTEGER interval;
    interval.QuadPart =
        -((ticks / frequency) * 10'000'000 + ((ticks % frequency) * 10'000'000 + frequency - 1) / frequency);
    if (interval.QuadPart < 0)
        Delay()(FALSE, &interval);
}
