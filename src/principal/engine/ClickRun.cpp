// The click run's construction and its front door.
#include "principal/engine/ClickRun.h"

#include <exception>

namespace {
// Soon enough that a button comes up at once when the input comes back.
constexpr std::uint32_t OwedReleaseRetryMs = 50;
} // namespace

ClickRun::ClickRun(TOptionControls& options, IDesktop& desktop, IRandomSource& random,
                   ITimerScheduler& timers, RunHost& host)
    : Timer1(timers), Timer2(timers), HeldKeyTimer(timers), KeyRepeatTimer(timers), StopTimer(timers),
      MoveWatchTimer(timers), OwedReleaseTimer(timers), options_(options), desktop_(desktop), random_(random),
      host_(host), FIntervalMode(options.RadioGroup1.ItemIndex()) {
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer2.OnTimer = [this] { Timer2Timer(); };
    HeldKeyTimer.OnTimer = [this] { HeldKeyTimerTimer(); };
    KeyRepeatTimer.OnTimer = [this] { KeyRepeatTimerTimer(); };
    StopTimer.OnTimer = [this] { StopTimerTimer(); };
    MoveWatchTimer.OnTimer = [this] { MoveWatchTimerTimer(); };
    OwedReleaseTimer.SetInterval(OwedReleaseRetryMs);
    OwedReleaseTimer.OnTimer = [this] { PayOwedReleases(); };
}

// A start that fails is told here rather than by the default error box, so that the hotkey pressed again
// while the box is up opens no second one.
void ClickRun::Start(RunKind kind, TShortCut hotkey) {
    try {
        SetClickMode(kind);
        if (Running() && options_.ckbSoEnquantoPressionada.Checked())
            LastWhileKeyHeld(hotkey);
    } catch (const std::exception& error) {
        FRunBox.Open([&] { host_.TellError(error.what()); });
    }
}

void ClickRun::Stop() {
    Start(RunKind::None, 0);
}

void ClickRun::TakeVariations() {
    const FieldNumber interval = options_.edtVariarIntervalo;
    const FieldNumber position = options_.edtVariarPosicao;
    FIntervalVariation = interval;
    FPositionVariation = position;
}

// Only a real change of the interval mode sets the base period again: an advanced run keeps its own.
void ClickRun::OptionChanged() {
    if (options_.RadioGroup1.ItemIndex() != FIntervalMode)
        RadioGroup1Click();
    if (!Running())
        return; // a start takes them
    try {
        TakeVariations();
    } catch (const std::exception& error) {
        FRunBox.Open([&] { host_.TellError(error.what()); });
    }
}
