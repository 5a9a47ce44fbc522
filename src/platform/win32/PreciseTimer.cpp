#include "platform/win32/PreciseTimer.h"

#include "platform/Errors.h"
#include "platform/win32/FineSleep.h"

namespace {
// Not in the headers of a toolchain aimed at Windows 7; refused by systems older than Windows 10 1803.
constexpr DWORD kCreateWaitableTimerHighResolution = 0x00000002;
constexpr std::int64_t kHundredNsPerSecond = 10'000'000;
// The margin before the first wake-up was seen, and the most it can grow to.
constexpr std::int64_t kInitialMarginUs = 1000;
constexpr std::int64_t kMostMarginUs = 2000;
// The same for the short sleep that follows, where it is kept.
constexpr std::int64_t kInitialFineMarginUs = 100;
constexpr std::int64_t kMostFineMarginUs = 1000;

// timeBeginPeriod and timeEndPeriod, from winmm, which only the systems that need them load. Loaded once
// for the process: loading it for each wait would cost more than the wait.
class TimePeriodFunctions {
public:
    using PeriodFn = UINT(WINAPI*)(UINT);
    TimePeriodFunctions() : winmm_(LoadLibraryW(L"winmm.dll")) {
        if (!winmm_)
            return;
        begin =
            reinterpret_cast<PeriodFn>(reinterpret_cast<void*>(GetProcAddress(winmm_, "timeBeginPeriod")));
        end = reinterpret_cast<PeriodFn>(reinterpret_cast<void*>(GetProcAddress(winmm_, "timeEndPeriod")));
    }
    TimePeriodFunctions(const TimePeriodFunctions&) = delete;
    TimePeriodFunctions& operator=(const TimePeriodFunctions&) = delete;
    ~TimePeriodFunctions() {
        if (winmm_)
            FreeLibrary(winmm_);
    }

    PeriodFn begin = nullptr;
    PeriodFn end = nullptr;

private:
    HMODULE winmm_;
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
    : margin_(PerformanceFrequency() * kInitialMarginUs / 1'000'000,
              PerformanceFrequency() * kMostMarginUs / 1'000'000),
      fineMargin_(PerformanceFrequency() * kInitialFineMarginUs / 1'000'000,
                  PerformanceFrequency() * kMostFineMarginUs / 1'000'000) {
    timer_ = UniqueHandle(
        CreateWaitableTimerExW(nullptr, nullptr, kCreateWaitableTimerHighResolution, TIMER_ALL_ACCESS));
    highResolution_ = static_cast<bool>(timer_);
    if (!timer_)
        timer_ = UniqueHandle(CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS));
    if (!timer_)
        throw Exception("Not enough timers available");
}

void PreciseTimer::Arm(std::int64_t deadline) {
    if (!highResolution_ && !tick_)
        tick_.emplace();
    const std::int64_t frequency = PerformanceFrequency();
    std::int64_t remaining = deadline - PerformanceTicks();
    if (remaining < 0)
        remaining = 0;
    // Relative due time (negative), in 100 ns units rounded up so that it never signals before the
    // deadline; a zero wait still signals at once.
    const std::int64_t hundredNs =
        (remaining / frequency) * kHundredNsPerSecond +
        ((remaining % frequency) * kHundredNsPerSecond + frequency - 1) / frequency;
    LARGE_INTEGER due;
    due.QuadPart = hundredNs > 0 ? -hundredNs : -1;
    armed_ = SetWaitableTimer(timer_.Get(), &due, 0, nullptr, nullptr, FALSE) != FALSE;
}

bool PreciseTimer::WaitUntil(std::int64_t deadline, HANDLE interrupt) {
    const HANDLE handles[] = {interrupt, timer_.Get()};
    for (std::int64_t wakeUp = deadline - margin_.Margin(); PerformanceTicks() < wakeUp;
         wakeUp = deadline - margin_.Margin()) {
        Arm(wakeUp);
        const DWORD woken = interrupt ? WaitForMultipleObjects(2, handles, FALSE, INFINITE)
                                      : WaitForSingleObject(timer_.Get(), INFINITE);
        if (interrupt && woken == WAIT_OBJECT_0)
            return false;
        armed_ = false;
        margin_.Record(PerformanceTicks() - wakeUp);
    }
    // The last stretch: asleep where the system keeps short sleeps, aimed early by how late they end.
    if (FineSleepsKept()) {
        const std::int64_t target = deadline - fineMargin_.Margin();
        const std::int64_t remaining = target - PerformanceTicks();
        if (remaining > 0) {
            FineSleep(remaining);
            fineMargin_.Record(PerformanceTicks() - target);
        }
    }
    while (PerformanceTicks() < deadline)
        SwitchToThread();
    return true;
}

void PreciseTimer::Disarm() {
    if (armed_)
        CancelWaitableTimer(timer_.Get());
    armed_ = false;
    tick_.reset();
}
