// The click run's runs that last while their hotkey is held: the key is looked at every 10 ms and before
// every event, and its release stops the run as the stop hotkey would.
#include "principal/engine/ClickRun.h"

namespace {
// Often enough that a release stops the run well within 30 ms, seldom enough to cost nothing.
constexpr std::uint32_t KeyLookMs = 10;
} // namespace

void ClickRun::LastWhileKeyHeld(TShortCut hotkey) {
    FHeldKey = hotkey & 0xFF; // the key alone: letting go of a modifier first does not end the run
    HeldKeyTimer.SetInterval(KeyLookMs);
    HeldKeyTimer.SetEnabled(true);
}

// While the input is not this program's, the key's state is unknown: the run neither stops nor clicks.
bool ClickRun::HeldKeyReleased() {
    return FHeldKey != 0 && !desktop_.IsKeyDown(FHeldKey) && InputReadable();
}

bool ClickRun::InputReadable() {
    TPoint pointer;
    return desktop_.GetCursorPos(pointer);
}

void ClickRun::HeldKeyTimerTimer() {
    if (HeldKeyReleased())
        EndRun(RunEnd::KeyReleased);
}
