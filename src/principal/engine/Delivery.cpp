// The main window's click delivery: the target under the click point, presses and releases, the limit.
#include "principal/Principal.h"
#include "principal/engine/ButtonEvents.h"
#include "principal/engine/ClickLimit.h"
#include "principal/engine/ClientPoint.h"
#include "principal/engine/RandomOffset.h"

namespace {
// A window with any of these takes clicks as system input even when it is in front.
constexpr std::uint32_t SystemInputStyles = Style::MaximizeBox | Style::MinimizeBox | Style::SysMenu;
} // namespace

void TfrmPrincipal::ResolveTarget() {
    FListTarget.reset();
    if (ClicksList()) {
        ResolveListTarget();
        return;
    }
    IDesktop& desktop = platform_.desktop;
    // A background run keeps clicking the pixel that lay under the point when it locked, wherever the
    // window goes. (A window locked before background mode was chosen takes its point at its first use.)
    if (ckbBackgroundWindow.Checked() && FLockedWnd != WindowHandle::None) {
        FTargetWnd = FLockedWnd;
        if (!FLockedPoint)
            FLockedPoint = ClientPoint(desktop, FLockedWnd, FClickPoint);
        return;
    }
    const WindowHandle window = desktop.WindowFromPoint(FClickPoint);
    FLockedWnd = window;
    FLockedPoint.reset();
    if (ckbBackgroundWindow.Checked())
        FLockedPoint = ClientPoint(desktop, window, FClickPoint);
    TakeTarget(window);
}

// The window clicked at the event under way: whether the system shields it from this program, and the path.
void TfrmPrincipal::TakeTarget(WindowHandle window) {
    IDesktop& desktop = platform_.desktop;
    FTargetWnd = window;
    const IntegrityRank integrity = desktop.CompareIntegrity(window);
    FTargetProtected = integrity == IntegrityRank::Higher || integrity == IntegrityRank::AccessDenied;
    // The style decides only for the foreground window, and reading another process's costs a round trip.
    FRealInput =
        desktop.GetForegroundWindow() != window || (desktop.GetWindowStyle(window) & SystemInputStyles) != 0;
}

// False when the system refused a button message: the target is shielded from this program.
bool TfrmPrincipal::SendButton(const ButtonEvent& event) {
    IDesktop& desktop = platform_.desktop;
    const bool offset = FEventOffset != TPoint{};
    if (FRealInput) {
        // The event acts where the pointer is: with the fixed pointer, or to land off the click point, it
        // goes there first.
        const TPoint aim = AimPoint();
        const TPoint at{aim.X + FEventOffset.X, aim.Y + FEventOffset.Y};
        if (event.press && (ckbFixaPonteiro.Checked() || offset || FListTarget))
            desktop.SetCursorPos(at.X, at.Y);
        desktop.MouseEvent(event.inputFlags, at.X, at.Y);
        return true;
    }
    TPoint at = MessagePoint();
    if (offset)
        at = MovedInsideClient(desktop, FTargetWnd, at, FEventOffset);
    return desktop.SendButtonMessage(FTargetWnd, event.message, event.wParam, MakeLParam(at.X, at.Y));
}

// Button messages carry the target's own client coordinates: the list point's, found with its target, or
// the locked point in background mode; otherwise the click point as it lies in the target at this moment.
TPoint TfrmPrincipal::MessagePoint() {
    if (FListTarget)
        return FListTarget->client;
    if (ckbBackgroundWindow.Checked() && FLockedPoint)
        return *FLockedPoint;
    return ClientPoint(platform_.desktop, FTargetWnd, FClickPoint);
}

// A refused press goes no further: it is withheld like any click to a shielded window.
void TfrmPrincipal::DoClick() {
    bool pointerPutBack = false;
    if (FActiveButton != ClickButton::None) {
        IDesktop& desktop = platform_.desktop;
        FEventOffset =
            RandomOffset(platform_.random,
                         PositionRadius(edtVariarPosicao, [&] { return desktop.MonitorDpi(AimPoint()); }));
        const bool delivered = DeliverClicks(EventsOf(FActiveButton), ClicksPerEvent(*this));
        pointerPutBack = PutPointerBack();
        FEventOffset = {};
        if (!delivered) {
            WithholdClick();
            return;
        }
    }
    const bool listEnded = FListTarget && FSequence.Spend(lvPontos.Points()) && ckbPararNoFim.Checked();
    if (CountClick(edtLimiteCliques, FClickCount) || listEnded)
        SetClickMode("");
    if (!pointerPutBack)
        FollowPointer();
}

// Full clicks at one point, each press and release and each gap 15 ms, well within the double-click
// time. As the system does with real input for a window whose class asks for double-clicks, the second
// press goes as the double-click message; the third starts over as a plain press. False when the system
// refused the first press: nothing more goes.
bool TfrmPrincipal::DeliverClicks(const MouseButton& button, int clicks) {
    IDesktop& desktop = platform_.desktop;
    const bool doubleClicks =
        clicks > 1 && !FRealInput && (desktop.GetClassStyle(FTargetWnd) & ClassStyle::DblClks) != 0;
    for (int i = 0; i < clicks; ++i) {
        if (i > 0)
            desktop.Pause(15);
        ButtonEvent press = button.down;
        if (i == 1 && doubleClicks)
            press.message = button.doubleClickMessage;
        if (!SendButton(press) && i == 0)
            return false;
        desktop.Pause(15);
        SendButton(button.up);
    }
    return true;
}

// A click that system input took off the click point, to a list point or a random position, took the
// pointer there: it goes back, unless the user moved it meanwhile, and the click point stays, so that a
// run's point never wanders. The point is not read again after the move back: the system may still
// report the pointer where the click took it. True when the pointer went back; false when the user moved
// it, and the click point follows.
bool TfrmPrincipal::PutPointerBack() {
    if (!FRealInput || (FEventOffset == TPoint{} && !FListTarget))
        return false;
    IDesktop& desktop = platform_.desktop;
    const TPoint aim = AimPoint();
    const TPoint at{aim.X + FEventOffset.X, aim.Y + FEventOffset.Y};
    TPoint now;
    if (!desktop.GetCursorPos(now) || (now != at && now != FClickPoint))
        return false;
    desktop.SetCursorPos(FClickPoint.X, FClickPoint.Y);
    return true;
}

// Where the pointer cannot be read the point stays where it was, and no click goes until it can be.
void TfrmPrincipal::ReadClickPoint() {
    TPoint at;
    FPointerLost = !platform_.desktop.GetCursorPos(at);
    if (!FPointerLost)
        FClickPoint = at;
}

void TfrmPrincipal::FollowPointer() {
    if (!ckbFixaPonteiro.Checked())
        ReadClickPoint();
}

void TfrmPrincipal::PressButton() {
    if (FActiveButton != ClickButton::None) {
        if (!SendButton(EventsOf(FActiveButton).down)) {
            // Pressed at the next event instead, as if no press had been due.
            Timer2.SetEnabled(false);
            Timer1.SetEnabled(true);
            WithholdClick();
            return;
        }
        HeldFlag(FActiveButton) = true;
    }
    // A limit reached here stops the run, which releases the button just pressed.
    if (CountClick(edtLimiteCliques, FClickCount))
        SetClickMode("");
}

void TfrmPrincipal::ReleaseButton() {
    if (FLeftHeld)
        SendButton(LeftButton.up);
    if (FRightHeld)
        SendButton(RightButton.up);
    if (FMiddleHeld)
        SendButton(MiddleButton.up);
    FLeftHeld = false;
    FRightHeld = false;
    FMiddleHeld = false;
}

bool& TfrmPrincipal::HeldFlag(ClickButton button) {
    return button == ClickButton::Left ? FLeftHeld : button == ClickButton::Right ? FRightHeld : FMiddleHeld;
}
