#include "settings/PointsText.h"

#include <algorithm>
#include <charconv>

namespace {

// The next whole number of `text` up to `separator` (or the end), within [lowest, highest]; `text` then
// starts after the separator. An empty part, a '+', a blank or anything else fails.
std::optional<std::int32_t> TakeNumber(std::string_view& text, char separator, std::int32_t lowest,
                                       std::int32_t highest) {
    const std::size_t end = text.find(separator);
    const std::string_view part = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc{} || stop != part.data() + part.size() || value < lowest ||
        value > highest)
        return std::nullopt;
    return value;
}

std::optional<TListPoint> ReadPoint(std::string_view item) {
    using namespace PointLimits;
    if (std::count(item.begin(), item.end(), ',') != 2)
        return std::nullopt;
    const auto x = TakeNumber(item, ',', LeastCoordinate, MostCoordinate);
    const auto y = TakeNumber(item, ',', LeastCoordinate, MostCoordinate);
    const auto clicks = TakeNumber(item, ',', 1, MostClicks);
    if (!x || !y || !clicks)
        return std::nullopt;
    return TListPoint{*x, *y, *clicks};
}

} // namespace

std::optional<std::vector<TListPoint>> ReadPoints(std::string_view text) {
    std::vector<TListPoint> points;
    if (text.empty())
        return points;
    while (true) {
        const std::size_t end = text.find(';');
        const auto point = ReadPoint(text.substr(0, end));
        if (!point || points.size() == PointLimits::MostPoints)
            return std::nullopt;
        points.push_back(*point);
        if (end == std::string_view::npos)
            return points;
        text = text.substr(end + 1);
    }
}

std::string PointsText(const std::vector<TListPoint>& points) {
    std::string text;
    for (const TListPoint& point : points) {
        if (!text.empty())
            text += ';';
        text += std::to_string(point.X) + ',' + std::to_string(point.Y) + ',' + std::to_string(point.Clicks);
    }
    return text;
}
