#pragma once
// How early to aim a timer that wakes late by a varying amount: the median of its recent lateness. Aimed
// that much early, its wake-ups fall about the deadline, half a little before and half a little after,
// as near as that timer can come without a wait kept awake. Portable, in ticks of any counter.
#include <array>
#include <cstddef>
#include <cstdint>

class WakeMargin {
public:
    // initial: the margin before any wake-up was seen; cap: the most any wake-up counts for, so that a
    // stall of the machine cannot make every later wait early by as much.
    WakeMargin(std::int64_t initial, std::int64_t cap) : cap_(cap), margin_(initial) {}

    std::int64_t Margin() const { return margin_; }
    // How late a wake-up came after the moment it was aimed at (negative: early).
    void Record(std::int64_t lateness);

private:
    static constexpr std::size_t kSamples = 16;
    std::int64_t cap_;
    std::int64_t margin_;
    std::array<std::int64_t, kSamples> samples_{};
    std::size_t count_ = 0; // samples held, up to kSamples
    std::size_t next_ = 0;  // where the next one goes, over the oldest
};
