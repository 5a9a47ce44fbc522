#include "principal/engine/ListPoints.h"

#include "principal/engine/ClientPoint.h"

TPoint ListPointOnScreen(IDesktop& desktop, WindowHandle window, const TListPoint& point, bool inWindow) {
    if (!inWindow)
        return {point.X, point.Y};
    const TPoint origin = desktop.ClientOrigin(window);
    return {origin.X + point.X, origin.Y + point.Y};
}

bool LockedList::Holds(const std::vector<TListPoint>& list, bool relative) const {
    return relative == inWindow && list == points;
}

LockedList LockList(IDesktop& desktop, WindowHandle window, const std::vector<TListPoint>& points,
                    bool inWindow) {
    LockedList locked{points, inWindow, {}};
    for (const TListPoint& point : points) {
        const TPoint screen = ListPointOnScreen(desktop, window, point, inWindow);
        const WindowHandle child = desktop.ChildWindowAt(window, screen);
        locked.targets.push_back({child, screen, ClientPoint(desktop, child, screen)});
    }
    return locked;
}
