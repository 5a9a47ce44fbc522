#pragma once
// The points of a run's list as the desktop places them.
#include "platform/Controls.h"
#include "platform/Desktop.h"

#include <vector>

// Where the clicks at a list point go: the window, the point in that window's own client coordinates,
// and where it lay on the screen when it was found.
struct ListTarget {
    WindowHandle window = WindowHandle::None;
    TPoint screen;
    TPoint client;
};

// A list point on the screen: the point itself, or for points relative to a window, that far off the
// window's client origin at this moment, so that the list follows the window.
[[nodiscard]] TPoint ListPointOnScreen(IDesktop& desktop, WindowHandle window, const TListPoint& point,
                                       bool inWindow);

// A background run's list locked in its window: each point's child window and client point, all found at
// once while the window is on the screen. A minimized window has no client area left to find them in.
struct LockedList {
    std::vector<TListPoint> points; // the list they were found for
    bool inWindow = false;
    std::vector<ListTarget> targets;

    [[nodiscard]] bool Holds(const std::vector<TListPoint>& list, bool relative) const;
};

[[nodiscard]] LockedList LockList(IDesktop& desktop, WindowHandle window,
                                  const std::vector<TListPoint>& points, bool inWindow);
