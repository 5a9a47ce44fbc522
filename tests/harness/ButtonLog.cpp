#include "ButtonLog.h"

#include <windowsx.h>

#include <cstdio>

long long MicrosecondsNow() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return counter.QuadPart / frequency.QuadPart * 1000000 +
           counter.QuadPart % frequency.QuadPart * 1000000 / frequency.QuadPart;
}

ButtonLog::ButtonLog(const std::wstring& path)
    : file_(CreateFileW(path.c_str(), FILE_APPEND_DATA,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                        FILE_ATTRIBUTE_NORMAL, nullptr)) {}

ButtonLog::~ButtonLog() {
    if (IsOpen())
        CloseHandle(file_);
}

void ButtonLog::Button(const char* name, WPARAM wParam, LPARAM lParam, int child) {
    char where[24] = "";
    if (child > 0)
        std::snprintf(where, sizeof where, " child=%d", child);
    char line[160];
    const int length = std::snprintf(line, sizeof line, "%s wparam=%llu lparam=0x%08lx x=%d y=%d%s t=%lld\n",
                                     name, static_cast<unsigned long long>(wParam),
                                     static_cast<unsigned long>(lParam & 0xFFFFFFFF), GET_X_LPARAM(lParam),
                                     GET_Y_LPARAM(lParam), where, MicrosecondsNow());
    Write(line, length < static_cast<int>(sizeof line) ? length : static_cast<int>(sizeof line) - 1);
}

void ButtonLog::Event(const std::string& text) {
    char line[256];
    const int length = std::snprintf(line, sizeof line, "%s t=%lld\n", text.c_str(), MicrosecondsNow());
    Write(line, length < static_cast<int>(sizeof line) ? length : static_cast<int>(sizeof line) - 1);
}

void ButtonLog::Write(const char* line, int length) {
    if (!IsOpen() || length <= 0)
        return;
    DWORD written = 0;
    WriteFile(file_, line, static_cast<DWORD>(length), &written, nullptr);
}
