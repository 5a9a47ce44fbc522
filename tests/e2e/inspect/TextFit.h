#pragma once
#include <string>

// Prints, for every control inside each top-level window titled TITLE, how wide its text needs it to be
// when drawn in the font FACE at POINTS (bold when asked), at the window's DPI:
//   FIT kind=KIND rect=WxH need=N high=N text=TEXT
// KIND is label (a static), check, radio, group (a frame with a caption), owner (a button the program
// draws itself: need counts the text and the frame, not a picture) or other (need 0). need is the text's
// extent plus what the system draws beside it: the check box or radio glyph and its gap, a frame
// caption's indents, a push button's frame; high is the text's height. Another process's font cannot be
// read, so the caller names the font each control is designed with. The result is 1 when no window has
// that title.
int PrintTextFit(const std::wstring& face, int points, bool bold, const std::wstring& title);
