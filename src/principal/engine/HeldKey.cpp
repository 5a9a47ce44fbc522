// The main window's runs that last while their hotkey is held: the key is looked at every 10 ms and
// before every event, and its release stops the run as the stop hotkey would.
#include "principal/Principal.h"

namespace {
// Often enough that a release stops the run well within 30 ms, seldom enough to cost nothing.
constexpr std::uint32_t KeyLookMs = 10;
} // namespace

void TfrmPrincipal::LastWhileKeyHeld(TShortCut hotkey) {
    FHeldKey = hotkey & 0xFF; // the key alone: letting go of a modifier first does not end the run
    Timer3.SetInterval(KeyLookMs);
    Timer3.SetEnabled(true);
}

bool TfrmPrincipal::HeldKeyReleased() {
    return FHeldKey != 0 && !platform_.desktop.IsKeyDown(FHeldKey);
}

void TfrmPrincipal::Timer3Timer() {
    if (HeldKeyReleased())
        SetClickMode("");
}
