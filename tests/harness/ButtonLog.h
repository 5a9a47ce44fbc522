#pragma once

#include <windows.h>

#include <string>

// Microseconds on the performance counter, comparable between processes of one machine.
long long MicrosecondsNow();

// An append-only text log that reaches the file at each line, so a test reading it sees every
// message the moment it was handled, and nothing is lost when the process is killed.
class ButtonLog {
public:
    explicit ButtonLog(const std::wstring& path);
    ~ButtonLog();
    ButtonLog(const ButtonLog&) = delete;
    ButtonLog& operator=(const ButtonLog&) = delete;

    bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }

    // "<name> wparam=<n> lparam=0x<8 hex> x=<n> y=<n> t=<us>", x and y as signed 16-bit words; a
    // message to a numbered child window has "child=<n>" before the time.
    void Button(const char* name, WPARAM wParam, LPARAM lParam, int child = 0);
    // "<text> t=<us>"
    void Event(const std::string& text);

private:
    void Write(const char* line, int length);

    HANDLE file_;
};
