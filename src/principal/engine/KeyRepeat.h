#pragma once
// A held key repeats as the keyboard makes it: its first repetition after the system's keyboard delay,
// the next ones at its keyboard speed.
#include <cstdint>

struct KeyRepeatRate {
    std::uint32_t delayMs = 0;
    std::uint32_t periodMs = 0;
    friend bool operator==(const KeyRepeatRate&, const KeyRepeatRate&) = default;
};

// From the two settings as the system gives them: the delay 0 to 3 (250 ms to 1 s), the speed 0 to 31
// (about 2.5 to 30 repetitions a second). A setting out of range counts as the nearest one in range.
[[nodiscard]] KeyRepeatRate KeyRepeatRateOf(int delaySetting, int speedSetting);
