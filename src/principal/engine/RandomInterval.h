#pragma once
// The random interval: how far each event of a clicking run may come off its place on the schedule.
#include "platform/Controls.h"

#include <cstdint>

// The field's milliseconds, at most half of what the period leaves over the least period, so that two
// events never come closer than the least period; 0 for an empty field or a number of 0 or less. A field
// that is not a number raises EConvertError.
[[nodiscard]] std::uint32_t IntervalJitterMs(const TEdit& field, std::int64_t periodMs,
                                             std::int64_t leastPeriodMs);
