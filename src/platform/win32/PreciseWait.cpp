#include "platform/win32/PreciseWait.h"

#include "platform/Errors.h"
#include "platform/win32/PreciseTimer.h"
#include "platform/TimerSchedule.h"

void PreciseWait(std::uint32_t ms) {
    const std::int64_t deadline = PerformanceTicks() + MsToTicks(ms, PerformanceFrequency());
    try {
        PreciseTimer timer;
        timer.WaitUntil(deadline, nullptr);
    } catch (const Exception&) {
        // No timer to be had: Sleep is coarse, but the pause still lasts at least ms.
        Sleep(ms);
    }
}
