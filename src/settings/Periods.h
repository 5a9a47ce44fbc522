#pragma once
// The click periods composed from the delay fields. They are composed in 64 bits so that every period the
// settings admit (up to 720 hours) comes out whole.
#include "settings/OptionControls.h"

#include <cstdint>

inline constexpr std::int64_t MinClickPeriodMs = 20;
inline constexpr std::int64_t MinRepressPeriodMs = 1000;

// The least advanced period for events of that many clicks (1 to 3): several clicks take 15 ms for each
// press and each gap between them, 30 x clicks - 15 ms, and 15 ms more leave room for a late event, so
// that one event's clicks end before the next begins. One click keeps 20.
[[nodiscard]] constexpr std::int64_t LeastClickPeriodMs(int clicksPerEvent) {
    return clicksPerEvent <= 1 ? MinClickPeriodMs : 30 * clicksPerEvent;
}

// Hours, minutes and seconds. A field that is not a number raises EConvertError.
[[nodiscard]] std::int64_t RepressPeriodMs(const TOptionControls& options);
// Hours, minutes, seconds and milliseconds.
[[nodiscard]] std::int64_t AdvancedPeriodMs(const TOptionControls& options);

// A period as a timer interval, which counts unsigned 32-bit milliseconds: a longer period (only a
// hand-edited setting can ask for one) waits as long as a timer can.
[[nodiscard]] std::uint32_t TimerInterval(std::int64_t ms);
