#include "principal/engine/KeyRepeat.h"

#include <algorithm>
#include <cmath>

KeyRepeatRate KeyRepeatRateOf(int delaySetting, int speedSetting) {
    const int delay = std::clamp(delaySetting, 0, 3);
    const int speed = std::clamp(speedSetting, 0, 31);
    // The speeds lie evenly from 2.5 to 30 repetitions a second.
    const double perSecond = 2.5 + speed * (30.0 - 2.5) / 31.0;
    return {static_cast<std::uint32_t>((delay + 1) * 250),
            static_cast<std::uint32_t>(std::lround(1000.0 / perSecond))};
}
