// The main window's click delivery: the target under the click point, presses and releases, the limit.
#include "principal/Principal.h"
#include "principal/engine/ButtonEvents.h"
#include "principal/engine/ClickLimit.h"
#include "principal/engine/ClientPoint.h"

namespace {
// A window with any of these takes clicks as system input even when it is in front.
constexpr std::uint32_t SystemInputStyles = Style::MaximizeBox | Style::MinimizeBox | Style::SysMenu;
} // namespace

void TfrmPrincipal::ResolveTarget() {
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
    FTargetWnd = window;
    FLockedWnd = window;
    FLockedPoint.reset();
    if (ckbBackgroundWindow.Checked())
        FLockedPoint = ClientPoint(desktop, window, FClickPoint);
    const IntegrityRank integrity = desktop.CompareIntegrity(window);
    FTargetProtected = integrity == IntegrityRank::Higher || integrity == IntegrityRank::AccessDenied;
    // The style decides only for the foreground window, and reading another process's costs a round trip.
    FRealInput =
        desktop.GetForegroundWindow() != window || (desktop.GetWindowStyle(window) & SystemInputStyles) != 0;
}

// False when the system refused a button message: the target is shielded from this program.
bool TfrmPrincipal::SendButton(const ButtonEvent& event) {
    IDesktop& desktop = platform_.desktop;
    if (FRealInput) {
        // The event acts where the pointer is: with the fixed pointer it goes back to the click point first.
        if (event.press && ckbFixaPonteiro.Checked())
            desktop.SetCursorPos(FClickPoint.X, FClickPoint.Y);
        desktop.MouseEvent(event.inputFlags, FClickPoint.X, FClickPoint.Y);
        return true;
    }
    // Button messages carry the target's own client coordinates: the locked point in background mode,
    // otherwise the click point as it lies in the target at this moment.
    const TPoint at = ckbBackgroundWindow.Checked() && FLockedPoint
                          ? *FLockedPoint
                          : ClientPoint(desktop, FTargetWnd, FClickPoint);
    return desktop.SendButtonMessage(FTargetWnd, event.message, event.wParam, MakeLParam(at.X, at.Y));
}

// A refused press goes no further: it is withheld like any click to a shielded window.
void TfrmPrincipal::DoClick() {
    if (FActiveButton != ClickButton::None) {
        if (!SendButton(EventsOf(FActiveButton).down)) {
            WithholdClick();
            return;
        }
        platform_.desktop.Pause(15);
        SendButton(EventsOf(FActiveButton).up);
    }
    if (CountClick(edtLimiteCliques, FClickCount))
        SetClickMode("");
    FollowPointer();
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
        (FActiveButton == ClickButton::Left ? FLeftHeld : FRightHeld) = true;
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
    FLeftHeld = false;
    FRightHeld = false;
}
