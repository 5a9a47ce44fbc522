// The click run's target: the window under the click point (or the locked one in background mode), how
// it is reached, and the point a button message to it carries.
#include "principal/engine/ClickRun.h"
#include "principal/engine/ClientPoint.h"

namespace {
// A window with any of these takes clicks as system input even when it is in front.
constexpr std::uint32_t SystemInputStyles = Style::MaximizeBox | Style::MinimizeBox | Style::SysMenu;
} // namespace

void ClickRun::ResolveTarget() {
    FListTarget.reset();
    if (ClicksList()) {
        ResolveListTarget();
        return;
    }
    // A background run keeps clicking the pixel that lay under the point when it locked, wherever the
    // window goes. (A window locked before background mode was chosen takes its point at its first use.)
    if (options_.ckbBackgroundWindow.Checked() && FLockedWnd != WindowHandle::None) {
        FTargetWnd = FLockedWnd;
        if (!FLockedPoint)
            FLockedPoint = ClientPoint(desktop_, FLockedWnd, FClickPoint);
        return;
    }
    const WindowHandle window = desktop_.WindowFromPoint(FClickPoint);
    FLockedWnd = window;
    FLockedPoint.reset();
    if (options_.ckbBackgroundWindow.Checked())
        FLockedPoint = ClientPoint(desktop_, window, FClickPoint);
    TakeTarget(window);
}

// The window clicked at the event under way: whether the system shields it from this program, and the path.
void ClickRun::TakeTarget(WindowHandle window) {
    FTargetWnd = window;
    const IntegrityRank integrity = desktop_.CompareIntegrity(window);
    FTargetProtected = integrity == IntegrityRank::Higher || integrity == IntegrityRank::AccessDenied;
    // The style decides only for the foreground window, and reading another process's costs a round trip.
    FRealInput = desktop_.GetForegroundWindow() != window ||
                 (desktop_.GetWindowStyle(window) & SystemInputStyles) != 0;
}

// The list point's client point, found with its target, or the locked point in background mode; otherwise
// the click point as it lies in the target at this moment.
TPoint ClickRun::MessagePoint() {
    if (FListTarget)
        return FListTarget->client;
    if (options_.ckbBackgroundWindow.Checked() && FLockedPoint)
        return *FLockedPoint;
    return ClientPoint(desktop_, FTargetWnd, FClickPoint);
}
