#pragma once
// What makes a profile's name: its length, its characters, and when two names are one.
#include <string>

inline constexpr int kMaxProfileNameChars = 40;

// 1 to 40 characters of well-formed UTF-8, none of them a control character, not all blanks.
[[nodiscard]] bool IsProfileName(const std::string& name);

// Whether two names are one regardless of case: "Pesca" and "pesca", "Ação" and "AÇÃO".
[[nodiscard]] bool SameProfileName(const std::string& a, const std::string& b);
