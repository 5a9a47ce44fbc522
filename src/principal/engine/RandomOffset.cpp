#include "principal/engine/RandomOffset.h"

#include "platform/Scale.h"

std::int32_t PositionRadius(FieldNumber radiusAt100, const std::function<int()>& monitorDpi) {
    const std::int32_t radius = radiusAt100.value;
    if (radius <= 0)
        return 0;
    const int dpi = monitorDpi();
    return dpi > 0 ? ScaleRounded(radius, dpi, 96) : radius;
}

// A point of the square around the disc, drawn again until it lies in the disc: every pixel of the disc
// equally likely, and none outside it (rounding a drawn angle and length would step over the edge).
TPoint RandomOffset(IRandomSource& random, std::int32_t radius) {
    if (radius <= 0)
        return {};
    std::uniform_int_distribution<std::int32_t> coordinate(-radius, radius);
    const std::int64_t limit = static_cast<std::int64_t>(radius) * radius;
    for (;;) {
        const std::int32_t x = coordinate(random);
        const std::int32_t y = coordinate(random);
        if (static_cast<std::int64_t>(x) * x + static_cast<std::int64_t>(y) * y <= limit)
            return {x, y};
    }
}
