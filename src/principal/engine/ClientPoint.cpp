#include "principal/engine/ClientPoint.h"

namespace {
// value * num / den, rounded half away from zero.
std::int32_t Scale(std::int32_t value, int num, int den) {
    const long long product = static_cast<long long>(value) * num;
    const long long half = den / 2;
    return static_cast<std::int32_t>(product >= 0 ? (product + half) / den : -((-product + half) / den));
}
} // namespace

TPoint ClientPoint(IDesktop& desktop, WindowHandle window, TPoint screen) {
    const TPoint origin = desktop.ClientOrigin(window);
    const TPoint physical{screen.X - origin.X, screen.Y - origin.Y};
    const TWindowDpi dpi = desktop.WindowDpi(window);
    if (dpi.Logical <= 0 || dpi.Physical <= 0 || dpi.Logical == dpi.Physical)
        return physical;
    return {Scale(physical.X, dpi.Logical, dpi.Physical), Scale(physical.Y, dpi.Logical, dpi.Physical)};
}
