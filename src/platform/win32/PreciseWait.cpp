#include "platform/win32/PreciseWait.h"

#include "platform/Errors.h"
#include "platform/TimerSchedule.h"
#include "platform/win32/PreciseTimer.h"

#include <optional>

void PreciseWait(std::uint32_t ms) {
    const std::int64_t deadline = PerformanceTicks() + MsToTicks(ms, PerformanceFrequency());
    // One timer for every pause: making one each time costs more than the pause's own wait, and it keeps
    // what it learnt of its lateness. Pauses come from the user-interface thread alone.
    static std::optional<PreciseTimer> timer;
    try {
        if (!timer)
            timer.emplace();
        timer->WaitUntil(deadline, 0, nullptr);
        timer->Disarm();
    } catch (const Exception&) {
        // No timer to be had: Sleep is coarse, but the pause still lasts at least ms.
        Sleep(ms);
    }
}
