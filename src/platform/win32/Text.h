#pragma once
// Conversions between the program's UTF-8 texts and the system's wide and ANSI (code page) texts.
#include <string>

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& wide);
// To and from the system's ANSI code page, for the ANSI registry and tray functions.
std::string Utf8ToAnsi(const std::string& utf8);
std::string AnsiToUtf8(const std::string& ansi);
