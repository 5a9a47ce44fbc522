#pragma once
// The desktop as the click engine sees it: the pointer, windows under points, the foreground window,
// and the two ways of delivering a button press or release.
#include "platform/Types.h"

#include <cstdint>

// How the integrity level of the process that owns a window compares with this program's own. The
// system drops synthesized input and button messages aimed at a window of a higher level. AccessDenied:
// the system would not let this program read the level, as it does for the programs it shields from it.
enum class IntegrityRank { Unreadable, AccessDenied, Lower, Equal, Higher };

// The pixels per inch a window's own coordinates are in (Logical) and those of the monitor it lies on
// (Physical). They differ for a window that is not per-monitor aware on a monitor whose DPI is not the one
// it was made for: the system scales all that window sees by Logical / Physical. Both 0 where the system
// cannot tell.
struct TWindowDpi {
    int Logical = 0;
    int Physical = 0;
};

class IDesktop {
public:
    virtual ~IDesktop() = default;
    // False when the position cannot be read.
    virtual bool GetCursorPos(TPoint& point) = 0;
    virtual void SetCursorPos(std::int32_t x, std::int32_t y) = 0;
    // The innermost window at a screen point, or None.
    virtual WindowHandle WindowFromPoint(TPoint point) = 0;
    // False once the window is destroyed (a handle may later name another window: compare its process).
    virtual bool WindowExists(WindowHandle window) = 0;
    // The process that owns a window; 0 for a window that no longer exists.
    virtual std::uint32_t WindowProcess(WindowHandle window) = 0;
    // Whether a top-level window is minimized (to the taskbar or elsewhere).
    virtual bool IsMinimized(WindowHandle window) = 0;
    // Whether the window is this program's own point capture, which takes every click while it is up.
    virtual bool IsPointCapture(WindowHandle window) = 0;
    // The top-level window a window belongs to (the window itself when it is one); None for None.
    virtual WindowHandle RootWindow(WindowHandle window) = 0;
    // The innermost child of a window at a screen point, passing over hidden, disabled and transparent
    // ones, whether or not other windows cover it; the window itself where none of its children is.
    virtual WindowHandle ChildWindowAt(WindowHandle window, TPoint point) = 0;
    virtual std::uint32_t GetWindowStyle(WindowHandle window) = 0;
    // The style bits of the window's class (ClassStyle).
    virtual std::uint32_t GetClassStyle(WindowHandle window) = 0;
    // The outer rectangle (frame and title bar included) in screen coordinates.
    virtual TRect GetWindowRect(WindowHandle window) = 0;
    // The screen position of the top-left corner of the window's client area.
    virtual TPoint ClientOrigin(WindowHandle window) = 0;
    // The client area in the window's own client coordinates: (0, 0) to its width and height.
    virtual TRect GetClientRect(WindowHandle window) = 0;
    virtual TWindowDpi WindowDpi(WindowHandle window) = 0;
    // The pixels per inch of the monitor that holds a screen point (96 at 100 %).
    virtual int MonitorDpi(TPoint point) = 0;
    // Whether a key (a virtual-key code) is down at this moment.
    virtual bool IsKeyDown(std::uint32_t virtualKey) = 0;
    virtual WindowHandle GetForegroundWindow() = 0;
    // One synthesized button event at the pointer's position (no move flag). False when the system
    // refused it, as it does while another desktop (a UAC prompt, the lock screen) takes the input.
    virtual bool MouseEvent(std::uint32_t flags, std::int32_t dx, std::int32_t dy) = 0;
    // Sends a button message and waits until the window has processed it, or for a bounded time when
    // the window does not answer. False when the system refused it, access denied: the window belongs
    // to a program it shields from this one.
    [[nodiscard]] virtual bool SendButtonMessage(WindowHandle window, std::uint32_t message,
                                                 std::uint32_t wParam, std::uint32_t lParam) = 0;
    // Pauses the user-interface thread for that many milliseconds, to the millisecond.
    virtual void Pause(std::uint32_t ms) = 0;
    [[nodiscard]] virtual IntegrityRank CompareIntegrity(WindowHandle window) = 0;
};
