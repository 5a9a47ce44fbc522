#pragma once
// value × num ÷ den rounded to the nearest whole number, halves away from zero, without overflow for
// pixel coordinates and DPI values: how lengths and points move between DPIs.
#include <cstdint>

constexpr std::int32_t ScaleRounded(std::int32_t value, std::int32_t num, std::int32_t den) {
    const long long product = static_cast<long long>(value) * num;
    const long long half = den / 2;
    return static_cast<std::int32_t>(product >= 0 ? (product + half) / den : -((-product + half) / den));
}
