#include "principal/engine/PointSequence.h"

bool PointSequence::Spend(const std::vector<TListPoint>& points) {
    if (index_ >= points.size())
        Restart();
    if (points.empty())
        return false;
    if (++spent_ < points[index_].Clicks)
        return false;
    spent_ = 0;
    if (++index_ < points.size())
        return false;
    index_ = 0;
    return true;
}
