#pragma once
// The click periods composed from the delay fields. They are composed in 64 bits so that every period the
// settings admit (up to 720 hours) comes out whole.
#include "settings/OptionControls.h"

#include <cstdint>

inline constexpr std::int64_t MinClickPeriodMs = 20;
inline constexpr std::int64_t MinRepressPeriodMs = 1000;

// Hours, minutes and seconds. A field that is not a number raises EConvertError.
[[nodiscard]] std::int64_t RepressPeriodMs(const TOptionControls& options);
// Hours, minutes, seconds and milliseconds.
[[nodiscard]] std::int64_t AdvancedPeriodMs(const TOptionControls& options);

// A period as a timer interval, which counts unsigned 32-bit milliseconds: a longer period (only a
// hand-edited setting can ask for one) waits as long as a timer can.
[[nodiscard]] std::uint32_t TimerInterval(std::int64_t ms);
