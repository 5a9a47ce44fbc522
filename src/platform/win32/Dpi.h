#pragma once
// Pixels per inch on systems old and new. The functions that tell a window's DPI came with Windows 8.1
// and 10; the release build also runs on Windows 7, so they are bound at run time, and where they are
// missing the whole program works at the system's DPI.
#include "platform/Desktop.h"

#include <windows.h>

// The DPI of one of this program's windows: its monitor's (the program is per-monitor aware), or the
// system's on systems without per-monitor DPI.
UINT DpiOfWindow(HWND window);
// The DPI of the monitor that holds a screen point, or the system's.
UINT DpiAtPoint(POINT point);
// A system metric (an icon size, say) at dpi, or at the system's DPI where the system cannot scale it.
int SystemMetricForDpi(int index, UINT dpi);
// The outer rectangle of a window with that style whose client area is client, at dpi.
RECT OuterForClient(RECT client, DWORD style, UINT dpi);
// The DPI any window, of any program, works in and the DPI of its monitor; {0, 0} where the system
// cannot tell (before Windows 10 1607).
TWindowDpi DpiOfAnyWindow(HWND window);
