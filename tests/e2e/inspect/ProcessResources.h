#pragma once
#include <string>

// Prints what the process owning the top-level window titled TITLE holds, read from outside it:
//   RESOURCES handles=N gdi=N user=N private_bytes=N
// (GetProcessHandleCount, GetGuiResources, PROCESS_MEMORY_COUNTERS_EX.PrivateUsage). The result is 1 when
// no window has that title or its process cannot be opened.
int PrintProcessResources(const std::wstring& title);
