#pragma once
#include "platform/Desktop.h"

// A screen point, in physical pixels, in the client coordinates the window itself works in: what a button
// message to it carries so that it lands on the pixel under the point.
TPoint ClientPoint(IDesktop& desktop, WindowHandle window, TPoint screen);

// A client point of the window moved by a length in physical pixels, kept inside its client area.
TPoint MovedInsideClient(IDesktop& desktop, WindowHandle window, TPoint client, TPoint physicalOffset);
