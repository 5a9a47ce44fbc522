// The click run's runs through the list of points: each event clicks the list's current point, on the
// screen or in the run's window, the top-level window the pointer stood over at the start. A background
// run locks that window and every point in it at its first event.
#include "principal/engine/ClickRun.h"
#include "principal/engine/ClientPoint.h"

bool ClickRun::ClicksList() const {
    return options_.ckbSequencia.Checked() && options_.RadioGroup1.ItemIndex() != IntervalMode::Hold &&
           FActiveButton != RunKind::Key;
}

bool ClickRun::ListMissing() const {
    return ClicksList() && options_.lvPontos.Points().empty();
}

TPoint ClickRun::AimPoint() const {
    return FListTarget ? FListTarget->screen : FClickPoint;
}

void ClickRun::ForgetListWindow() {
    FListWnd = WindowHandle::None;
    FListLock.reset();
}

ClickRun::Aim ClickRun::ResolveListTarget() {
    const std::vector<TListPoint>& points = options_.lvPontos.Points();
    const bool inWindow = options_.ckbPontosNaJanela.Checked();
    const bool background = options_.ckbBackgroundWindow.Checked();
    // Found at the run's first event under the click point, where the pointer stood at the start (after a
    // withheld click, where it is now). Points in a window, and a background run, click only in that
    // window: once it is gone, the run ends.
    if (FListWnd == WindowHandle::None) {
        FListWnd = desktop_.RootWindow(desktop_.WindowFromPoint(FClickPoint));
        FListProcess = desktop_.WindowProcess(FListWnd);
    } else if ((inWindow || background) && !StillSame(FListWnd, FListProcess, FListWnd)) {
        return Aim::WindowGone;
    }
    // Where the user left the pointer, for it to go back there after a click that takes it to the point.
    FollowPointer();
    const std::size_t current = FSequence.Current(points.size());

    if (options_.ckbBackgroundWindow.Checked()) {
        // The run's window must be in front when it locks, whatever its style: the points go to its
        // children, by messages. A list changed during the run is found again in it.
        if (!FListLock) {
            TakeTarget(FListWnd);
            FRealInput = desktop_.GetForegroundWindow() != FListWnd;
        }
        if (!FListLock || !FListLock->Holds(points, inWindow))
            FListLock = LockList(desktop_, FListWnd, points, inWindow);
        FListTarget = FListLock->targets[current];
        FTargetWnd = FListTarget->window;
        return StillSame(FTargetWnd, FListProcess, FListWnd) ? Aim::Ready : Aim::WindowGone;
    }
    // Each point finds its own window at the moment of its event; a lock is for background mode alone.
    FListLock.reset();
    // A point in a window that is minimized, or under another window, waits for it to come back.
    if (inWindow && desktop_.IsMinimized(FListWnd))
        return Aim::Withheld;
    const TPoint screen = ListPointOnScreen(desktop_, FListWnd, points[current], inWindow);
    if (inWindow && desktop_.RootWindow(desktop_.WindowFromPoint(screen)) != FListWnd)
        return Aim::Withheld;
    TakeTarget(inWindow ? desktop_.ChildWindowAt(FListWnd, screen) : desktop_.WindowFromPoint(screen));
    FListTarget = ListTarget{FTargetWnd, screen, ClientPoint(desktop_, FTargetWnd, screen)};
    return Aim::Ready;
}
