// The main window's run control: starts and stops, the base period and the two timers' events.
#include "principal/Principal.h"
#include "principal/engine/EngineTexts.h"
#include "principal/engine/RandomInterval.h"
#include "settings/Periods.h"

void TfrmPrincipal::RadioGroup1Click() {
    switch (RadioGroup1.ItemIndex()) {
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

void TfrmPrincipal::SetClickMode(const std::string& name) {
    const ClickButton button = ClickButtonNamed(name);
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    Timer3.SetEnabled(false);
    FHeldKey = 0;
    FActiveButton = ClickButton::None;
    FClickCount = 0;
    FProtectedTold = false;
    FSequence.Restart();
    FListTarget.reset();
    if (button == ClickButton::None || !ckbBackgroundWindow.Checked())
        ForgetListWindow();
    ReadClickPoint();

    if (button == ClickButton::None) {
        if (!Window().Visible())
            SetTrayIconMode(ClickButton::None);
        if (ckbExibir.Checked()) {
            RemoveTrayIcon();
            Window().SetVisible(true);
        }
        lblStatus.SetCaption(RunStatus(ClickButton::None));
        ReleaseButton();
        RadioGroup1Click();
        FLockedWnd = WindowHandle::None;
        FTargetWnd = WindowHandle::None;
        return;
    }

    if (ckbEsconder.Checked())
        MinimizeToTray();
    const int mode = RadioGroup1.ItemIndex();
    if (mode == IntervalMode::Hold && ckbReativaClique.Checked()) {
        const std::int64_t repress = RepressPeriodMs(*this);
        if (repress < MinRepressPeriodMs) {
            ShowRunMessage(Tr(Txt::RepressTooShort));
            Timer2.SetInterval(1000);
            return;
        }
        // Released 500 ms before the period ends; Timer1's 200 ms then lead to the next press.
        Timer2.SetInterval(TimerInterval(repress) - 500);
    }
    if (mode == IntervalMode::Advanced) {
        FIntervalMs = AdvancedPeriodMs(*this);
        const int clicks = ClicksPerEvent(*this);
        if (FIntervalMs < LeastClickPeriodMs(clicks)) {
            ShowRunMessage(clicks == 1 ? Tr(Txt::ClickPeriodTooShort)
                                       : MultiClickPeriodTooShort(clicks, LeastClickPeriodMs(clicks)));
            FIntervalMs = 1000;
            return;
        }
    }
    if (ListMissing()) {
        ShowRunMessage(Tr(Txt::EmptyPointList));
        return;
    }

    // Before the run is shown as running: a variation that is not a number starts no run.
    VaryClickTimer(mode == IntervalMode::Hold ? 0 : Timer1.Interval());

    FActiveButton = button;
    lblStatus.SetCaption(RunStatus(button));
    if (!Window().Visible() || ckbEsconder.Checked())
        SetTrayIconMode(button);
    // The first event comes one base period from now; an advanced run switches to its own period there.
    Timer1.SetEnabled(true);
}

// Each event of a clicking run comes off its place on the schedule by a fresh draw within the option's
// milliseconds; a period of 0 (hold mode) varies nothing.
void TfrmPrincipal::VaryClickTimer(std::int64_t periodMs) {
    const std::uint32_t jitterMs = periodMs > 0 ? IntervalJitterMs(edtVariarIntervalo, periodMs,
                                                                   LeastClickPeriodMs(ClicksPerEvent(*this)))
                                                : 0;
    Timer1.SetJitter({jitterMs, jitterMs ? platform_.random() : 0});
}

void TfrmPrincipal::Timer1Timer() {
    // A key let go since the last look ends the run before anything more is pressed.
    if (HeldKeyReleased()) {
        SetClickMode("");
        return;
    }
    const int mode = RadioGroup1.ItemIndex();
    // From the first event of an advanced run on, presses come every advanced period, counted from it.
    if (mode == IntervalMode::Advanced && Timer1.Interval() != TimerInterval(FIntervalMs)) {
        VaryClickTimer(FIntervalMs);
        Timer1.SetInterval(TimerInterval(FIntervalMs));
    }

    // A list emptied during the run leaves it nothing to click.
    if (ListMissing()) {
        SetClickMode("");
        ShowRunMessage(Tr(Txt::EmptyPointList));
        return;
    }
    // The pointer was lost after the last click: the event sends nothing unless it is found again.
    if (FPointerLost) {
        ReadClickPoint();
        if (FPointerLost)
            return;
    }

    ResolveTarget();
    if (ckbBackgroundWindow.Checked() && FRealInput) {
        SetClickMode("");
        ShowRunMessage(Tr(Txt::BackgroundRefused));
        return;
    }
    if (FTargetProtected) {
        WithholdClick();
        return;
    }

    if (mode == IntervalMode::Hold) {
        if (ckbReativaClique.Checked())
            Timer2.SetEnabled(true);
        Timer1.SetEnabled(false);
        PressButton();
    } else {
        DoClick();
    }
}

// Whatever went to a window of a higher integrity level the system would drop, so nothing goes: no press
// that way is left without its release, and nothing counts against the limit. The run goes on; the
// lock lets go and the point follows the pointer, so the next event finds a window that takes clicks.
// The hold mode presses at its start point again at the next event.
void TfrmPrincipal::WithholdClick() {
    FLockedWnd = WindowHandle::None;
    ForgetListWindow();
    if (RadioGroup1.ItemIndex() != IntervalMode::Hold)
        FollowPointer();
    if (!FProtectedTold)
        FProtectedTold = ShowRunMessage(Tr(Txt::ProtectedWindow));
}

bool TfrmPrincipal::ShowRunMessage(const std::string& text) {
    return FRunBox.Open([&] { platform_.dialogs.ShowMessage(text); });
}

void TfrmPrincipal::Timer2Timer() {
    Timer2.SetEnabled(false);
    ReleaseButton();
    Timer1.SetEnabled(true);
}
