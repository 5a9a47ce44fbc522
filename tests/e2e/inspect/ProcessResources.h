#pragma once
#include <string>

// Prints what the process owning the top-level window titled TITLE holds, read from outside it:
//   RESOURCES handles=N open_handles=N gdi=N user=N private_bytes=N committed_private_bytes=N
// handles is GetProcessHandleCount, open_handles the same counted handle by handle; gdi and user are
// GetGuiResources (GR_GDIOBJECTS, GR_USEROBJECTS); private_bytes is PROCESS_MEMORY_COUNTERS_EX.PrivateUsage,
// committed_private_bytes the same summed over the process's memory regions. The result is 1 when no
// window has that title or its process cannot be opened.
int PrintProcessResources(const std::wstring& title);
