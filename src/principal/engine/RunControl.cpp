// The click run's control: starts and stops, the base period and the two timers' events.
#include "principal/engine/ClickRun.h"
#include "principal/engine/EngineTexts.h"
#include "principal/engine/RandomInterval.h"
#include "settings/Periods.h"
#include "settings/PressKey.h"

void ClickRun::RadioGroup1Click() {
    FIntervalMode = options_.RadioGroup1.ItemIndex();
    switch (FIntervalMode) {
    case IntervalMode::Normal:
        Timer1.SetInterval(1000);
        FIntervalMs = 1000;
        break;
    case IntervalMode::Fast:
    case IntervalMode::Hold:
    case IntervalMode::Advanced:
        Timer1.SetInterval(200);
        FIntervalMs = 200;
        break;
    default:
        break;
    }
}

void ClickRun::SetClickMode(RunKind kind) {
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    HeldKeyTimer.SetEnabled(false);
    StopTimer.SetEnabled(false);
    MoveWatchTimer.SetEnabled(false);
    // A held key is let go of at any start or stop: nothing else would release it.
    ReleaseKey();
    FHeldKey = 0;
    FActiveButton = RunKind::None;
    FClickCount = 0;
    FProtectedTold = false;
    FSequence.Restart();
    FListTarget.reset();
    if (kind == RunKind::None || !options_.ckbBackgroundWindow.Checked())
        ForgetListWindow();
    ReadClickPoint();

    if (kind == RunKind::None) {
        if (!host_.Shown())
            host_.SetTrayIconMode(RunKind::None);
        if (options_.ckbExibir.Checked())
            host_.ShowFromTray();
        host_.ShowStatus(RunKind::None);
        ReleaseButton();
        desktop_.WatchUserInput(false);
        RadioGroup1Click();
        FLockedWnd = WindowHandle::None;
        FTargetWnd = WindowHandle::None;
        return;
    }

    if (options_.ckbEsconder.Checked())
        host_.MinimizeToTray();
    const int mode = options_.RadioGroup1.ItemIndex();
    if (mode == IntervalMode::Hold && options_.ckbReativaClique.Checked()) {
        const std::int64_t repress = RepressPeriodMs(options_);
        if (repress < MinRepressPeriodMs) {
            ShowRunMessage(Tr(Txt::RepressTooShort));
            Timer2.SetInterval(1000);
            return;
        }
        // Released 500 ms before the period ends; Timer1's 200 ms then lead to the next press.
        Timer2.SetInterval(TimerInterval(repress) - 500);
    }
    if (mode == IntervalMode::Advanced) {
        FIntervalMs = AdvancedPeriodMs(options_);
        const int clicks = ClicksPerEvent(options_);
        if (FIntervalMs < LeastClickPeriodMs(clicks)) {
            ShowRunMessage(clicks == 1 ? Tr(Txt::ClickPeriodTooShort)
                                       : MultiClickPeriodTooShort(clicks, LeastClickPeriodMs(clicks)));
            FIntervalMs = 1000;
            return;
        }
    }
    if (kind == RunKind::Key && PressKeyOf(options_) == 0) {
        ShowRunMessage(Tr(Txt::NoPressKey));
        return;
    }
    if (kind != RunKind::Key && ListMissing()) {
        ShowRunMessage(Tr(Txt::EmptyPointList));
        return;
    }

    // Before the run is shown as running: a variation that is not a number starts no run.
    TakeVariations();
    VaryClickTimer(mode == IntervalMode::Hold ? 0 : Timer1.Interval());
    ReadRunEnds();

    FActiveButton = kind;
    FKeyMessages = {};
    host_.ShowStatus(kind);
    if (!host_.Shown() || options_.ckbEsconder.Checked())
        host_.SetTrayIconMode(kind);
    // The first event comes one base period from now; an advanced run switches to its own period there.
    Timer1.SetEnabled(true);
    WatchRunEnds();
}

// Each event of a clicking run comes off its place on the schedule by a fresh draw within the option's
// milliseconds; a period of 0 (hold mode) varies nothing.
void ClickRun::VaryClickTimer(std::int64_t periodMs) {
    const std::uint32_t jitterMs =
        periodMs > 0
            ? IntervalJitterMs(FIntervalVariation, periodMs, LeastClickPeriodMs(ClicksPerEvent(options_)))
            : 0;
    Timer1.SetJitter({jitterMs, jitterMs ? random_() : 0});
}

void ClickRun::Timer1Timer() {
    const RunEnd end = TakeEvent();
    if (end != RunEnd::None)
        EndRun(end);
}

// One event of the run: what it delivers, and whether the run ends there.
ClickRun::RunEnd ClickRun::TakeEvent() {
    // A key let go, or the pointer moved away, since the last look ends the run before anything more is
    // pressed.
    if (HeldKeyReleased() || UserMovedAway())
        return RunEnd::KeyReleased;
    // A release the system refused goes before anything more is pressed.
    if (OwesRelease()) {
        PayOwedReleases();
        if (OwesRelease())
            return RunEnd::None;
    }
    const int mode = options_.RadioGroup1.ItemIndex();
    // From the first event of an advanced run on, presses come every advanced period, counted from it.
    if (mode == IntervalMode::Advanced && Timer1.Interval() != TimerInterval(FIntervalMs)) {
        VaryClickTimer(FIntervalMs);
        Timer1.SetInterval(TimerInterval(FIntervalMs));
    }

    // A list emptied during the run leaves it nothing to click.
    if (ListMissing())
        return RunEnd::ListEmptied;
    // The pointer was lost after the last click: the event sends nothing unless it is found again.
    if (FPointerLost) {
        ReadClickPoint();
        if (FPointerLost)
            return RunEnd::None;
    }

    const bool key = FActiveButton == RunKind::Key;
    switch (key ? TakeKeyTarget() : ResolveTarget()) {
    case Aim::WindowGone:
        return RunEnd::WindowClosed;
    case Aim::Withheld:
        return RunEnd::None;
    case Aim::Ready:
        break;
    }
    if (AimsAtPointCapture())
        return RunEnd::None;
    if (options_.ckbBackgroundWindow.Checked() && FRealInput)
        return RunEnd::BackgroundRefused;
    if (FTargetProtected) {
        WithholdClick();
        return RunEnd::None;
    }

    Delivered delivered;
    if (mode == IntervalMode::Hold) {
        if (options_.ckbReativaClique.Checked())
            Timer2.SetEnabled(true);
        Timer1.SetEnabled(false);
        delivered = key ? PressKey() : PressButton();
        if (delivered == Delivered::Refused || delivered == Delivered::Withheld) {
            // Pressed at the next event instead, as if no press had been due.
            Timer2.SetEnabled(false);
            Timer1.SetEnabled(true);
        }
    } else {
        delivered = key ? DoKey() : DoClick();
    }
    if (delivered == Delivered::Refused)
        WithholdClick();
    return delivered == Delivered::LastOfRun ? RunEnd::Done : RunEnd::None;
}

void ClickRun::EndRun(RunEnd why) {
    SetClickMode(RunKind::None);
    switch (why) {
    case RunEnd::ListEmptied:
        ShowRunMessage(Tr(Txt::EmptyPointList));
        break;
    case RunEnd::BackgroundRefused:
        ShowRunMessage(Tr(Txt::BackgroundRefused));
        break;
    case RunEnd::WindowClosed:
        ShowRunMessage(Tr(Txt::PointsWindowClosed));
        break;
    default:
        break;
    }
}

// Whatever went to a window of a higher integrity level the system would drop, so nothing goes: no press
// that way is left without its release, and nothing counts against the limit. The run goes on; the
// lock lets go and the point follows the pointer, so the next event finds a window that takes clicks.
// The hold mode presses at its start point again at the next event.
void ClickRun::WithholdClick() {
    FLockedWnd = WindowHandle::None;
    ForgetListWindow();
    if (options_.RadioGroup1.ItemIndex() != IntervalMode::Hold)
        FollowPointer();
    if (!FProtectedTold)
        FProtectedTold = ShowRunMessage(Tr(Txt::ProtectedWindow));
}

bool ClickRun::ShowRunMessage(const std::string& text) {
    return FRunBox.Open([&] { host_.TellMessage(text); });
}

void ClickRun::Timer2Timer() {
    Timer2.SetEnabled(false);
    ReleaseButton();
    Timer1.SetEnabled(true);
}
