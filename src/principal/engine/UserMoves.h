#pragma once
// "Stop when the mouse moves": how far the user's own moves have taken the pointer from where it stood
// when the run started. Only the moves of the user's mouse count: each is measured from where the pointer
// was just before it, so a pointer that the program put somewhere (a list point, a random position, the
// fixed pointer put back) moves the measure nothing, and neither do the moves that programs synthesize.
#include "platform/Types.h"

#include <cstdint>

class UserMoves {
public:
    // Watches from a pointer at `at`; a limit of 0 watches nothing.
    void Start(TPoint at, std::int32_t limitPx);
    // The program put the pointer there.
    void Placed(TPoint at);
    // The pointer moved there: by the user's mouse, or synthesized by some program (injected). True
    // once the user's moves have taken the pointer farther than the limit from where it stood.
    [[nodiscard]] bool Moved(TPoint at, bool injected);

private:
    std::int64_t limit_ = 0;
    TPoint last_;
    // The sum of the user's moves.
    std::int64_t dx_ = 0;
    std::int64_t dy_ = 0;
};
