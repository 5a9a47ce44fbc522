#pragma once
// The random position: how far each event's clicks land from the point they would take without it.
#include "platform/Random.h"
#include "platform/Types.h"
#include "principal/engine/FieldNumber.h"

#include <cstdint>
#include <functional>

// The option's radius (pixels at 100 %) in pixels of the monitor whose DPI monitorDpi gives, asked only
// for a radius above 0 (asking the system costs every click); 0 for a radius of 0 or less.
[[nodiscard]] std::int32_t PositionRadius(FieldNumber radiusAt100, const std::function<int()>& monitorDpi);

// One of the whole-pixel offsets within radius of (0, 0), each as likely as any other; (0, 0) for a radius
// of 0 or less, which draws nothing.
[[nodiscard]] TPoint RandomOffset(IRandomSource& random, std::int32_t radius);
