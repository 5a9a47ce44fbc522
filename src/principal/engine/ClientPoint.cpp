#include "principal/engine/ClientPoint.h"

#include "platform/Scale.h"

TPoint ClientPoint(IDesktop& desktop, WindowHandle window, TPoint screen) {
    const TPoint origin = desktop.ClientOrigin(window);
    const TPoint physical{screen.X - origin.X, screen.Y - origin.Y};
    const TWindowDpi dpi = desktop.WindowDpi(window);
    if (dpi.Logical <= 0 || dpi.Physical <= 0 || dpi.Logical == dpi.Physical)
        return physical;
    return {ScaleRounded(physical.X, dpi.Logical, dpi.Physical),
            ScaleRounded(physical.Y, dpi.Logical, dpi.Physical)};
}
