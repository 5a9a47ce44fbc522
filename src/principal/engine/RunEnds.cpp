// Runs that end by themselves: after a number of seconds on the run's own clock, or once the user moves
// the pointer away. Either ends the run as the stop hotkey does.
#include "principal/engine/ClickRun.h"

namespace {
// Often enough that a move ends the run at once, seldom enough to cost nothing.
constexpr std::uint32_t kMoveLookMs = 10;
} // namespace

void ClickRun::ReadRunEnds() {
    FStopAfterSecs = FieldNumber(options_.edtPararDepois).value;
    FStopOnMovePx = FieldNumber(options_.edtPararMovimento).value;
}

void ClickRun::WatchRunEnds() {
    if (FStopAfterSecs > 0) {
        // A millisecond past the run's last moment, so that an event due exactly then still comes.
        StopTimer.SetInterval(static_cast<std::uint32_t>(FStopAfterSecs) * 1000 + 1);
        StopTimer.SetEnabled(true);
    }
    // The keys the user holds matter to a key run's modifiers, their moves to a run that ends on them.
    desktop_.WatchUserInput(FStopOnMovePx > 0 || FActiveButton == RunKind::Key);
    (void)desktop_.TakePointerMoves();
    FUserMoves.Start(FClickPoint, FStopOnMovePx);
    if (FStopOnMovePx > 0) {
        MoveWatchTimer.SetInterval(kMoveLookMs);
        MoveWatchTimer.SetEnabled(true);
    }
}

void ClickRun::StopTimerTimer() {
    EndRun(RunEnd::Done);
}

void ClickRun::MoveWatchTimerTimer() {
    if (UserMovedAway())
        EndRun(RunEnd::Done);
}

bool ClickRun::UserMovedAway() {
    if (FStopOnMovePx <= 0 || FActiveButton == RunKind::None)
        return false;
    bool away = false;
    for (const PointerMove& move : desktop_.TakePointerMoves()) {
        if (move.source == PointerMove::Placed)
            FUserMoves.Placed(move.at);
        else if (FUserMoves.Moved(move.at, move.source == PointerMove::Injected))
            away = true;
    }
    return away;
}
