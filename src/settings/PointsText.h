#pragma once
// The stored form of a click sequence: "x,y,n" a point, joined by ';' ("120,80,1;-300,45,2"), in
// decimal without blanks or '+' signs.
#include "platform/Controls.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PointLimits {
constexpr std::size_t MostPoints = 100;
constexpr std::int32_t MostClicks = 9999;
// A button message carries each coordinate in 16 bits.
constexpr std::int32_t LeastCoordinate = -32768;
constexpr std::int32_t MostCoordinate = 32767;
} // namespace PointLimits

// The points of a stored text, or nothing when it does not read as one: an empty item, a missing or
// extra number, a character other than a digit or a leading '-', a coordinate or a count out of range,
// or more than MostPoints points. An empty text is an empty list.
[[nodiscard]] std::optional<std::vector<TListPoint>> ReadPoints(std::string_view text);
[[nodiscard]] std::string PointsText(const std::vector<TListPoint>& points);
