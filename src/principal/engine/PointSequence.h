#pragma once
// Where a run stands in its list of points: the point its next event clicks and the events already spent
// there.
#include "platform/Controls.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class PointSequence {
public:
    // Back to the first point, nothing spent.
    void Restart() { *this = {}; }
    // The point the next event clicks, of a list of `count` points: the first again when the list has
    // shrunk below the one it stood at.
    [[nodiscard]] std::size_t Current(std::size_t count) const { return index_ < count ? index_ : 0; }
    // One event spent at the current point of `points`; after that point's own number of events the next
    // one comes (a number below 1 counts as 1). True when that was the last event of the last point: the
    // next event starts the list again.
    bool Spend(const std::vector<TListPoint>& points);

private:
    std::size_t index_ = 0;
    std::int32_t spent_ = 0;
};
