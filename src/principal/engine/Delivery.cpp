// What the click run's events deliver: presses and releases of its button, by the path the target takes,
// and the pointer around them.
#include "principal/engine/ButtonEvents.h"
#include "principal/engine/ClickLimit.h"
#include "principal/engine/ClickRun.h"
#include "principal/engine/ClientPoint.h"
#include "principal/engine/RandomOffset.h"

ClickRun::Sent ClickRun::SendButton(const ButtonEvent& event) {
    const bool offset = FEventOffset != TPoint{};
    if (FRealInput) {
        // The event acts where the pointer is: with the fixed pointer, or to land off the click point, it
        // goes there first.
        const TPoint aim = AimPoint();
        const TPoint at{aim.X + FEventOffset.X, aim.Y + FEventOffset.Y};
        if (event.press && (options_.ckbFixaPonteiro.Checked() || offset || FListTarget))
            desktop_.SetCursorPos(at.X, at.Y);
        return desktop_.MouseEvent(event.inputFlags, at.X, at.Y) ? Sent::Done : Sent::InputAway;
    }
    TPoint at = MessagePoint();
    if (offset)
        at = MovedInsideClient(desktop_, FTargetWnd, at, FEventOffset);
    return desktop_.SendButtonMessage(FTargetWnd, event.message, event.wParam, MakeLParam(at.X, at.Y))
               ? Sent::Done
               : Sent::Shielded;
}

// A refused press goes no further: the click is withheld like any click to a shielded window. The last
// click of the limit, or of a list that stops at its end, ends the run.
ClickRun::Delivered ClickRun::DoClick() {
    bool pointerPutBack = false;
    if (FActiveButton != RunKind::None) {
        FEventOffset = RandomOffset(
            random_, PositionRadius(FPositionVariation, [&] { return desktop_.MonitorDpi(AimPoint()); }));
        const Sent sent = DeliverClicks(EventsOf(FActiveButton), ClicksPerEvent(options_));
        pointerPutBack = PutPointerBack();
        FEventOffset = {};
        if (sent != Sent::Done)
            return sent == Sent::Shielded ? Delivered::Refused : Delivered::Withheld;
    }
    const bool listEnded =
        FListTarget && FSequence.Spend(options_.lvPontos.Points()) && options_.ckbPararNoFim.Checked();
    const bool last = CountClick(options_.edtLimiteCliques, FClickCount) || listEnded;
    if (!pointerPutBack)
        FollowPointer();
    return last ? Delivered::LastOfRun : Delivered::Sent;
}

// Full clicks at one point, each press and release and each gap 15 ms, well within the double-click
// time. As the system does with real input for a window whose class asks for double-clicks, the second
// press goes as the double-click message; the third starts over as a plain press. When the system refuses
// the first press nothing more goes, and what it came to is returned; a press refused later ends the
// event; a release refused is owed.
ClickRun::Sent ClickRun::DeliverClicks(const MouseButton& button, int clicks) {
    const bool doubleClicks =
        clicks > 1 && !FRealInput && (desktop_.GetClassStyle(FTargetWnd) & ClassStyle::DblClks) != 0;
    for (int i = 0; i < clicks; ++i) {
        if (i > 0)
            desktop_.Pause(15);
        ButtonEvent press = button.down;
        if (i == 1 && doubleClicks)
            press.message = button.doubleClickMessage;
        const Sent pressed = SendButton(press);
        if (pressed == Sent::InputAway || (pressed == Sent::Shielded && i == 0))
            return i == 0 ? pressed : Sent::Done;
        desktop_.Pause(15);
        if (SendButton(button.up) == Sent::InputAway) {
            OweRelease(FActiveButton);
            return Sent::Done;
        }
    }
    return Sent::Done;
}

// A click that system input took off the click point, to a list point or a random position, took the
// pointer there: it goes back, unless the user moved it meanwhile, and the click point stays, so that a
// run's point never wanders. The point is not read again after the move back: the system may still
// report the pointer where the click took it. True when the pointer went back; false when the user moved
// it, and the click point follows.
bool ClickRun::PutPointerBack() {
    if (!FRealInput || (FEventOffset == TPoint{} && !FListTarget))
        return false;
    const TPoint aim = AimPoint();
    const TPoint at{aim.X + FEventOffset.X, aim.Y + FEventOffset.Y};
    TPoint now;
    if (!desktop_.GetCursorPos(now) || (now != at && now != FClickPoint))
        return false;
    desktop_.SetCursorPos(FClickPoint.X, FClickPoint.Y);
    return true;
}

// Where the pointer cannot be read the point stays where it was, and no click goes until it can be.
void ClickRun::ReadClickPoint() {
    TPoint at;
    FPointerLost = !desktop_.GetCursorPos(at);
    if (!FPointerLost)
        FClickPoint = at;
}

void ClickRun::FollowPointer() {
    if (!options_.ckbFixaPonteiro.Checked())
        ReadClickPoint();
}

// A refused press is pressed at the next event instead. The last press of the limit ends the run, whose
// end releases it.
ClickRun::Delivered ClickRun::PressButton() {
    if (FActiveButton != RunKind::None) {
        const Sent sent = SendButton(EventsOf(FActiveButton).down);
        if (sent != Sent::Done)
            return sent == Sent::Shielded ? Delivered::Refused : Delivered::Withheld;
        HeldFlag(FActiveButton) = true;
    }
    return CountClick(options_.edtLimiteCliques, FClickCount) ? Delivered::LastOfRun : Delivered::Sent;
}

// The target never keeps a press without its release: one the system refuses stays owed.
void ClickRun::ReleaseButton() {
    ReleaseKey();
    PayOwedReleases();
    for (const RunKind kind : {RunKind::Left, RunKind::Right, RunKind::Middle}) {
        bool& held = HeldFlag(kind);
        if (!held)
            continue;
        held = false;
        if (SendButton(EventsOf(kind).up) == Sent::InputAway)
            OweRelease(kind);
    }
}

void ClickRun::OweRelease(RunKind kind) {
    FOwedReleases |= 1u << static_cast<unsigned>(kind);
    OwedReleaseTimer.SetEnabled(true);
}

void ClickRun::PayOwedReleases() {
    for (const RunKind kind : {RunKind::Left, RunKind::Right, RunKind::Middle}) {
        const unsigned bit = 1u << static_cast<unsigned>(kind);
        if ((FOwedReleases & bit) != 0 && SendButton(EventsOf(kind).up) != Sent::InputAway)
            FOwedReleases &= ~bit;
    }
    OwedReleaseTimer.SetEnabled(OwesRelease());
}

bool& ClickRun::HeldFlag(RunKind kind) {
    return kind == RunKind::Left ? FLeftHeld : kind == RunKind::Right ? FRightHeld : FMiddleHeld;
}
