#include "platform/win32/ConsoleReport.h"

#include "platform/win32/Handles.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Dialogs.h"

#include <windows.h>

namespace {

std::string WithLineEnds(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\r' ? std::string("\r\n") : std::string(1, c);
    return out + "\r\n";
}

// Output redirected to a file or a pipe takes the text's UTF-8 bytes.
bool WriteToRedirection(const std::string& text) {
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (!error || error == INVALID_HANDLE_VALUE || GetConsoleMode(error, &mode))
        return false;
    const std::string bytes = WithLineEnds(text);
    DWORD written = 0;
    return WriteFile(error, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written > 0;
}

bool WriteToParentConsole(const std::string& text) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    UniqueHandle console(
        CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    bool written = false;
    if (console) {
        // The shell has printed its prompt already: the text starts on a line of its own.
        const std::wstring wide = Widen("\r\n" + WithLineEnds(text));
        DWORD count = 0;
        written = WriteConsoleW(console.Get(), wide.data(), static_cast<DWORD>(wide.size()), &count, nullptr);
    }
    FreeConsole();
    return written;
}

} // namespace

void ReportToUser(const std::string& text, const std::string& title) {
    if (WriteToRedirection(text) || WriteToParentConsole(text))
        return;
    MessageBoxW(nullptr, MessageBoxText(text).c_str(), Widen(title).c_str(), MB_OK);
}
