#pragma once
// The mandatory integrity level of processes, which decides whether the system lets this program's
// input and messages reach their windows.
#include "platform/Desktop.h"

#include <windows.h>

#include <optional>

// The level (the last sub-authority of the token's integrity label, SECURITY_MANDATORY_*_RID) of the
// process, or nothing when its token cannot be read.
std::optional<DWORD> ProcessIntegrityLevel(HANDLE process);

// The level of the process that owns the window, against the given one of this program.
IntegrityRank CompareWindowIntegrity(HWND window, std::optional<DWORD> ownLevel);
