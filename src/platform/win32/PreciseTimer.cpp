#include "platform/win32/PreciseTimer.h"

#include "platform/Errors.h"
#include "platform/TimerSchedule.h"
#include "platform/win32/SystemLibrary.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {
// Not in the headers of a toolchain aimed at Windows 7; refused by systems older than Windows 10 1803.
constexpr DWORD kCreateWaitableTimerHighResolution = 0x00000002;
// The margin before the first wake-up was seen, and the most it can grow to.
constexpr std::int64_t kInitialMarginUs = 500;
constexpr std::int64_t kMostMarginUs = 2000;
constexpr std::int64_t kSlackUs = 250;

std::int64_t Microseconds(std::int64_t us, std::int64_t frequency) {
    return frequency * us / 1'000'000;
}

// timeBeginPeriod and timeEndPeriod, from winmm, which only the systems that need them load. Loaded once
// for the process: loading it for each wait would cost more than the wait.
struct TimePeriodFunctions {
    using PeriodFn = UINT(WINAPI*)(UINT);
    SystemLibrary winmm{L"winmm.dll"};
    PeriodFn begin = winmm.Function<PeriodFn>("timeBeginPeriod");
    PeriodFn end = winmm.Function<PeriodFn>("timeEndPeriod");
};

const TimePeriodFunctions& TimePeriod() {
    static const TimePeriodFunctions functions;
    return functions;
}

} // namespace

std::int64_t PerformanceTicks() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

std::int64_t PerformanceFrequency() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

SystemTickRequest::SystemTickRequest() {
    const TimePeriodFunctions& period = TimePeriod();
    if (period.begin && period.end && period.begin(1) == 0)
        end_ = period.end;
}

SystemTickRequest::~SystemTickRequest() {
    if (end_)
        end_(1);
}

PreciseTimer::PreciseTimer()
    : frequency_(PerformanceFrequency()), slack_(Microseconds(kSlackUs, frequency_)),
      margin_(Microseconds(kInitialMarginUs, frequency_), Microseconds(kMostMarginUs, frequency_)) {
    timer_ = UniqueHandle(
        CreateWaitableTimerExW(nullptr, nullptr, kCreateWaitableTimerHighResolution, TIMER_ALL_ACCESS));
    highResolution_ = static_cast<bool>(timer_);
    if (!timer_)
        timer_ = UniqueHandle(CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS));
    if (!timer_)
        throw Exception(kNoTimersAvailable);
}

std::int64_t PreciseTimer::NextAim() const {
    return armedAt_ + MsToTicks(signals_ * repeatMs_, frequency_);
}

void PreciseTimer::Arm(std::int64_t aim, std::uint32_t repeatMs) {
    if (!highResolution_ && !tick_)
        tick_.emplace();
    // Relative (negative) and rounded up, so that it never signals before the aim; a zero wait still
    // signals at once.
    const std::int64_t hundredNs =
        TicksToHundredNs(std::max<std::int64_t>(aim - PerformanceTicks(), 0), frequency_);
    LARGE_INTEGER due;
    due.QuadPart = hundredNs > 0 ? -hundredNs : -1;
    // The system's period is a LONG of milliseconds; a longer interval is set anew at each deadline.
    const std::uint32_t period = repeatMs <= LONG_MAX ? repeatMs : 0;
    armed_ =
        SetWaitableTimer(timer_.Get(), &due, static_cast<LONG>(period), nullptr, nullptr, FALSE) != FALSE;
    if (!armed_)
        throw Exception(kNoTimersAvailable);
    armedAt_ = aim;
    repeatMs_ = period;
    signals_ = 0;
}

bool PreciseTimer::WaitUntil(std::int64_t deadline, std::uint32_t repeatMs, HANDLE interrupt) {
    const std::int64_t aim = deadline - margin_.Margin();
    // A timer that repeats on these deadlines and is aimed near enough is left as it is.
    if (!armed_ || repeatMs_ != repeatMs || std::llabs(NextAim() - aim) > slack_) {
        if (PerformanceTicks() >= aim)
            return true;
        Arm(aim, repeatMs);
    }
    const HANDLE handles[] = {interrupt, timer_.Get()};
    std::int64_t now;
    for (;;) {
        const DWORD woken = interrupt ? WaitForMultipleObjects(2, handles, FALSE, INFINITE)
                                      : WaitForSingleObject(timer_.Get(), INFINITE);
        if (woken == WAIT_FAILED)
            throw Exception(kNoTimersAvailable);
        if (interrupt && woken == WAIT_OBJECT_0)
            return false;
        now = PerformanceTicks();
        if (now >= NextAim() - slack_)
            break;
        // Woken well before its aim: a signal left over from an earlier setting.
        Arm(aim, repeatMs);
    }
    margin_.Record(now - NextAim());
    if (repeatMs_ == 0) {
        armed_ = false;
    } else {
        do
            ++signals_;
        while (NextAim() <= now);
    }
    return true;
}

void PreciseTimer::Disarm() {
    if (armed_)
        CancelWaitableTimer(timer_.Get());
    armed_ = false;
    tick_.reset();
}
