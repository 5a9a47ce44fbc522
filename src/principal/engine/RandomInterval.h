#pragma once
// The random interval: how far each event of a clicking run may come off its place on the schedule.
#include "principal/engine/FieldNumber.h"

#include <cstdint>

// The option's milliseconds, at most half of what the period leaves over the least period, so that two
// events never come closer than the least period; 0 for a number of 0 or less.
[[nodiscard]] std::uint32_t IntervalJitterMs(FieldNumber variationMs, std::int64_t periodMs,
                                             std::int64_t leastPeriodMs);
