#pragma once
#include "platform/Desktop.h"

// The pointer position in screen coordinates, (0, 0) when it cannot be read.
[[nodiscard]] inline TPoint PointerPosition(IDesktop& desktop) {
    TPoint at;
    if (!desktop.GetCursorPos(at))
        return {};
    return at;
}
