#pragma once

#include <string>
#include <vector>

// What a test asks of the target window, read from its command line:
//   --log PATH           append one line per mouse-button message to PATH (required)
//   --title TEXT         window caption (default "Tapwick Target")
//   --rect X,Y,W,H       outer position and size in screen pixels
//   --popup              WS_POPUP | WS_VISIBLE: no system menu, no minimize or maximize box
//   --foreground         bring the window to the foreground once shown
//   --per-monitor-aware  make the window per-monitor DPI aware (it is DPI-unaware otherwise)
//   --dblclks            give the window's class CS_DBLCLKS, so that a quick second press arrives as
//                        *BUTTONDBLCLK (without it every press stays a plain button-down)
//   --log-keys           also log each key message (and WM_CHAR) with its scan code and flags
//   --hang-after SECONDS stop pumping messages that long after start, for good
//   --hang-on PATH       stop pumping messages while PATH exists (logs HANG, then WAKE once it is gone)
//   --hold-hotkey KEY    register F1 ... F12 (no modifier) as a hotkey of this window before READY,
//                        so that no other program can; log each press as "HOTKEY"
//   --load-library NAME  load the DLL NAME by its bare name, through the plain search order (the
//                        program's own folder first), as a program that trusts that order would
//   --child X,Y,W,H      a child window at that place of the client area, numbered from 1 in the order
//                        given; its button messages are logged with "child=<n>" (repeatable)
//   --move-after N,DX,DY after the Nth button release the window moves by DX, DY; logs "MOVED client=X,Y"
//   --minimize-after N   after the Nth button release the window minimizes itself; logs "MINIMIZED"
//                        (or "NOT MINIMIZED" when the system left it as it was)
//   --exit-after N       after the Nth button release the window closes and the process ends; logs
//                        "EXITING"
struct ChildRect {
    int x, y, width, height;
};

struct TargetOptions {
    std::wstring logPath;
    std::wstring title = L"Tapwick Target";
    int x = 100;
    int y = 100;
    int width = 320;
    int height = 240;
    bool popup = false;
    bool foreground = false;
    bool perMonitorAware = false;
    bool doubleClicks = false;
    bool logKeys = false;
    double hangAfterSeconds = -1; // negative: never
    std::wstring hangOnPath;      // empty: never
    unsigned holdHotKey = 0;      // virtual-key code; 0: none
    std::wstring loadLibrary;     // empty: none
    std::vector<ChildRect> children;
    int moveAfter = 0; // button releases; 0: never
    int moveByX = 0;
    int moveByY = 0;
    int minimizeAfter = 0; // button releases; 0: never
    int exitAfter = 0;     // button releases; 0: never
};

// Fills `options` from argv[1..]; on a bad or unknown option returns false and says why in `error`.
bool ParseTargetOptions(int argc, wchar_t** argv, TargetOptions& options, std::wstring& error);
