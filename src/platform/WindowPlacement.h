#pragma once
// Where a window opens on the screen, worked out from rectangles alone.
#include "platform/Types.h"

// The outer rectangle of a window of width x height pixels centred over `over` (the window that opened
// it, or the work area itself when there is none to open over), then moved into `workArea`, the work area
// of the monitor it opens on. A window wider or taller than the work area starts at its left or top
// edge, so that its title bar and system menu stay on the screen.
TRect PlaceWindow(int width, int height, const TRect& over, const TRect& workArea);
