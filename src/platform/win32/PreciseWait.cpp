#include "platform/win32/PreciseWait.h"

#include "platform/Errors.h"
#include "platform/TimerSchedule.h"
#include "platform/win32/FineSleep.h"
#include "platform/win32/PreciseTimer.h"

#include <optional>

void PreciseWait(std::uint32_t ms) {
    const std::int64_t length = MsToTicks(ms, PerformanceFrequency());
    // Where short sleeps are kept, one sleep is the whole pause: never early, late by a tenth of a
    // millisecond or so, and no timer to set.
    if (FineSleepsKept()) {
        FineSleep(length);
        return;
    }
    const std::int64_t deadline = PerformanceTicks() + length;
    // One timer for every pause: making one each time costs more than the pause's own wait, and it keeps
    // what it learnt of its lateness. Pauses come from the user-interface thread alone.
    static std::optional<PreciseTimer> timer;
    try {
        if (!timer)
            timer.emplace();
    } catch (const Exception&) {
        // No timer to be had: Sleep is coarse, but the pause still lasts at least ms.
        Sleep(ms);
        return;
    }
    timer->WaitUntil(deadline, nullptr);
    timer->Disarm();
}
