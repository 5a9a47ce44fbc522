#include "platform/WindowPlacement.h"

namespace {

// The start of a length centred over [overStart, overEnd), kept within [areaStart, areaEnd) as far as it
// fits, and at areaStart when it does not.
std::int32_t Place(std::int32_t length, std::int32_t overStart, std::int32_t overEnd, std::int32_t areaStart,
                   std::int32_t areaEnd) {
    std::int32_t start = overStart + (overEnd - overStart - length) / 2;
    if (start + length > areaEnd)
        start = areaEnd - length;
    if (start < areaStart)
        start = areaStart;
    return start;
}

} // namespace

TRect PlaceWindow(int width, int height, const TRect& over, const TRect& workArea) {
    const std::int32_t left = Place(width, over.Left, over.Right, workArea.Left, workArea.Right);
    const std::int32_t top = Place(height, over.Top, over.Bottom, workArea.Top, workArea.Bottom);
    return {left, top, left + width, top + height};
}
