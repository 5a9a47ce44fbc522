#pragma once
// The mandatory integrity level of processes, which decides whether the system lets this program's
// input and messages reach their windows.
#include "platform/Desktop.h"

#include <windows.h>

#include <optional>

// The level (the last sub-authority of the token's integrity label, SECURITY_MANDATORY_*_RID) of a
// process, or why it cannot be read.
struct IntegrityLevel {
    std::optional<DWORD> level;
    bool denied = false; // the system refused this program access to the process or its token
};
IntegrityLevel ProcessIntegrityLevel(HANDLE process);

// The level of the process that owns a window against this program's own. A run asks about the window
// under its point at every event, mostly the same one, so the answer for the last window is kept: a
// window belongs to one process for its life, a process's level does not rise, and the system does not
// hand a window's handle value to another window soon.
class WindowIntegrity {
public:
    WindowIntegrity();
    IntegrityRank Compare(HWND window);

private:
    IntegrityRank Read(HWND window) const;

    std::optional<DWORD> ownLevel_; // read once: it cannot change while the program runs
    HWND lastWindow_ = nullptr;
    IntegrityRank lastRank_ = IntegrityRank::Unreadable;
};
