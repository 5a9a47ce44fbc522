#pragma once
// What the test tools print: bytes as they are, or a line of text in UTF-8, to standard output, which the
// scripts read through a pipe (no console code page in between).
#include <windows.h>

#include <string>

inline void PrintBytes(const std::string& bytes) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
              nullptr);
}

inline void PrintLine(const std::wstring& line) {
    const int wide = static_cast<int>(line.size());
    std::string text(static_cast<std::size_t>(
                         WideCharToMultiByte(CP_UTF8, 0, line.c_str(), wide, nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), wide, text.data(), static_cast<int>(text.size()), nullptr,
                        nullptr);
    PrintBytes(text + '\n');
}
