#include "platform/WakeMargin.h"

#include <algorithm>

void WakeMargin::Record(std::int64_t lateness) {
    samples_[next_] = std::clamp<std::int64_t>(lateness, 0, cap_);
    next_ = (next_ + 1) % kSamples;
    count_ = std::min(count_ + 1, kSamples);
    std::array<std::int64_t, kSamples> sorted = samples_;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(count_ / 2);
    std::nth_element(sorted.begin(), middle, sorted.begin() + static_cast<std::ptrdiff_t>(count_));
    margin_ = *middle;
}
