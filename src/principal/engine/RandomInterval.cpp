#include "principal/engine/RandomInterval.h"

#include <algorithm>

std::uint32_t IntervalJitterMs(FieldNumber variationMs, std::int64_t periodMs, std::int64_t leastPeriodMs) {
    const std::int64_t wanted = variationMs.value;
    const std::int64_t most = (periodMs - leastPeriodMs) / 2;
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(wanted, 0, std::max<std::int64_t>(most, 0)));
}
