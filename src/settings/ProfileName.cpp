#include "settings/ProfileName.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace {

// The code points of a UTF-8 text; nothing when it is not well formed.
std::optional<std::vector<char32_t>> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size())
            return std::nullopt;
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (point < smallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points.push_back(point);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return points;
}

bool IsControl(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F);
}

// Lower case for the letters of ASCII and Latin-1, the ones a name typed on a Portuguese or English
// keyboard holds; any other character is compared as it is.
char32_t Folded(char32_t point) {
    if ((point >= 'A' && point <= 'Z') || (point >= 0xC0 && point <= 0xDE && point != 0xD7))
        return point + 0x20;
    return point;
}

} // namespace

bool IsProfileName(const std::string& name) {
    const auto points = CodePoints(name);
    if (!points || points->empty() || points->size() > static_cast<std::size_t>(kMaxProfileNameChars))
        return false;
    bool blank = true;
    for (char32_t point : *points) {
        if (IsControl(point))
            return false;
        blank = blank && point == ' ';
    }
    return !blank;
}

bool SameProfileName(const std::string& a, const std::string& b) {
    const auto left = CodePoints(a);
    const auto right = CodePoints(b);
    if (!left || !right)
        return a == b;
    if (left->size() != right->size())
        return false;
    for (std::size_t i = 0; i < left->size(); ++i)
        if (Folded((*left)[i]) != Folded((*right)[i]))
            return false;
    return true;
}
