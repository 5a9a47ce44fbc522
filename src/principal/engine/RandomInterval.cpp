#include "principal/engine/RandomInterval.h"

#include "platform/Convert.h"

#include <algorithm>

std::uint32_t IntervalJitterMs(const TEdit& field, std::int64_t periodMs, std::int64_t leastPeriodMs) {
    if (field.Text().empty())
        return 0;
    const std::int64_t wanted = StrToInt(field.Text());
    const std::int64_t most = (periodMs - leastPeriodMs) / 2;
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(wanted, 0, std::max<std::int64_t>(most, 0)));
}
