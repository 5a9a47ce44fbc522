// The main window's runs through the list of points: each event clicks the list's current point, on the
// screen or in the run's window, the top-level window the pointer stood over at the start. A background
// run locks that window and every point in it at its first event.
#include "principal/Principal.h"
#include "principal/engine/ClientPoint.h"

bool TfrmPrincipal::ClicksList() const {
    return ckbSequencia.Checked() && RadioGroup1.ItemIndex() != IntervalMode::Hold;
}

bool TfrmPrincipal::ListMissing() const {
    return ClicksList() && lvPontos.Points().empty();
}

TPoint TfrmPrincipal::AimPoint() const {
    return FListTarget ? FListTarget->screen : FClickPoint;
}

void TfrmPrincipal::ForgetListWindow() {
    FListWnd = WindowHandle::None;
    FListLock.reset();
}

void TfrmPrincipal::ResolveListTarget() {
    IDesktop& desktop = platform_.desktop;
    const std::vector<TListPoint>& points = lvPontos.Points();
    const bool inWindow = ckbPontosNaJanela.Checked();
    // Found at the run's first event under the click point, where the pointer stood at the start (after a
    // withheld click, where it is now).
    if (FListWnd == WindowHandle::None)
        FListWnd = desktop.RootWindow(desktop.WindowFromPoint(FClickPoint));
    // Where the user left the pointer, for it to go back there after a click that takes it to the point.
    FollowPointer();
    const std::size_t current = FSequence.Current(points.size());

    if (ckbBackgroundWindow.Checked()) {
        // The run's window must be in front when it locks, whatever its style: the points go to its
        // children, by messages. A list changed during the run is found again in it.
        if (!FListLock) {
            TakeTarget(FListWnd);
            FRealInput = desktop.GetForegroundWindow() != FListWnd;
        }
        if (!FListLock || !FListLock->Holds(points, inWindow))
            FListLock = LockList(desktop, FListWnd, points, inWindow);
        FListTarget = FListLock->targets[current];
        FTargetWnd = FListTarget->window;
        return;
    }
    // Each point finds its own window at the moment of its event; a lock is for background mode alone.
    FListLock.reset();
    const TPoint screen = ListPointOnScreen(desktop, FListWnd, points[current], inWindow);
    TakeTarget(inWindow ? desktop.ChildWindowAt(FListWnd, screen) : desktop.WindowFromPoint(screen));
    FListTarget = ListTarget{FTargetWnd, screen, ClientPoint(desktop, FTargetWnd, screen)};
}
