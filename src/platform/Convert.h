#pragma once
#include <cstdint>
#include <string>

// Reads a decimal integer: optional leading blanks, an optional sign, digits, nothing after them, and a
// value that fits 32 bits. Anything else raises EConvertError "'%s' is not a valid integer value".
[[nodiscard]] std::int32_t StrToInt(const std::string& text);
[[nodiscard]] std::string IntToStr(std::int64_t value);
