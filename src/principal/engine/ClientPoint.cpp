#include "principal/engine/ClientPoint.h"

#include "platform/Scale.h"

#include <algorithm>

namespace {
// A length in physical pixels as the window sees it.
TPoint InWindowScale(const TWindowDpi& dpi, TPoint physical) {
    if (dpi.Logical <= 0 || dpi.Physical <= 0 || dpi.Logical == dpi.Physical)
        return physical;
    return {ScaleRounded(physical.X, dpi.Logical, dpi.Physical),
            ScaleRounded(physical.Y, dpi.Logical, dpi.Physical)};
}
} // namespace

TPoint ClientPoint(IDesktop& desktop, WindowHandle window, TPoint screen) {
    const TPoint origin = desktop.ClientOrigin(window);
    return InWindowScale(desktop.WindowDpi(window), {screen.X - origin.X, screen.Y - origin.Y});
}

TPoint MovedInsideClient(IDesktop& desktop, WindowHandle window, TPoint client, TPoint physicalOffset) {
    const TPoint offset = InWindowScale(desktop.WindowDpi(window), physicalOffset);
    const TRect area = desktop.GetClientRect(window);
    // An empty client area has no pixel to keep to: its corner is the nearest.
    return {std::clamp(client.X + offset.X, area.Left, std::max(area.Left, area.Right - 1)),
            std::clamp(client.Y + offset.Y, area.Top, std::max(area.Top, area.Bottom - 1))};
}
