#include "principal/engine/UserMoves.h"

void UserMoves::Start(TPoint at, std::int32_t limitPx) {
    limit_ = limitPx;
    last_ = at;
    dx_ = 0;
    dy_ = 0;
}

void UserMoves::Placed(TPoint at) {
    last_ = at;
}

bool UserMoves::Moved(TPoint at, bool injected) {
    if (!injected) {
        dx_ += static_cast<std::int64_t>(at.X) - last_.X;
        dy_ += static_cast<std::int64_t>(at.Y) - last_.Y;
    }
    last_ = at;
    return limit_ > 0 && dx_ * dx_ + dy_ * dy_ > limit_ * limit_;
}
