#pragma once
#include "platform/Desktop.h"

// A screen point, in physical pixels, in the client coordinates the window itself works in: what a button
// message to it carries so that it lands on the pixel under the point.
TPoint ClientPoint(IDesktop& desktop, WindowHandle window, TPoint screen);
