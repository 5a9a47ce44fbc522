// The click run's target: the window under the click point (or the locked one in background mode), how
// it is reached, and the point a button message to it carries.
#include "principal/engine/ClickRun.h"
#include "principal/engine/ClientPoint.h"

namespace {
// A window with any of these takes clicks as system input even when it is in front.
constexpr std::uint32_t SystemInputStyles = Style::MaximizeBox | Style::MinimizeBox | Style::SysMenu;
} // namespace

ClickRun::Aim ClickRun::ResolveTarget() {
    FListTarget.reset();
    if (ClicksList())
        return ResolveListTarget();
    // A background run keeps clicking the pixel that lay under the point when it locked, wherever the
    // window goes. (A window locked before background mode was chosen takes its point at its first use.)
    if (options_.ckbBackgroundWindow.Checked() && FLockedWnd != WindowHandle::None) {
        if (!StillSame(FLockedWnd, FLockedProcess, FLockedRoot))
            return Aim::WindowGone;
        FTargetWnd = FLockedWnd;
        if (!FLockedPoint)
            FLockedPoint = ClientPoint(desktop_, FLockedWnd, FClickPoint);
        return Aim::Ready;
    }
    const WindowHandle window = desktop_.WindowFromPoint(FClickPoint);
    FLockedWnd = window;
    FLockedProcess = desktop_.WindowProcess(window);
    FLockedRoot = desktop_.RootWindow(window);
    FLockedPoint.reset();
    if (options_.ckbBackgroundWindow.Checked())
        FLockedPoint = ClientPoint(desktop_, window, FClickPoint);
    TakeTarget(window);
    return Aim::Ready;
}

bool ClickRun::StillSame(WindowHandle window, std::uint32_t process, WindowHandle root) {
    return desktop_.WindowExists(window) && desktop_.WindowProcess(window) == process &&
           desktop_.RootWindow(window) == root;
}

// System input acts on whatever lies under the point; a message goes to its target.
bool ClickRun::AimsAtPointCapture() {
    return desktop_.IsPointCapture(FRealInput ? desktop_.WindowFromPoint(AimPoint()) : FTargetWnd);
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
