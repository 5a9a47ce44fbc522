#pragma once
// The desktop as the click engine sees it: the pointer, windows under points, the foreground window,
// and the two ways of delivering a button press or release.
#include "platform/Types.h"

#include <cstdint>
#include <string>
#include <vector>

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

// A pointer move seen while the user's input is watched: a move of the user's own mouse, one that some
// program synthesized, or this program putting the pointer somewhere.
struct PointerMove {
    enum Source { User, Injected, Placed };
    Source source = User;
    TPoint at;
};

// The system's keyboard repetition settings: the delay 0 (250 ms) to 3 (1 s), the speed 0 (about 2.5 a
// second) to 31 (about 30 a second).
struct KeyboardRepeat {
    int delay = 1;
    int speed = 31;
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

    // One synthesized key event (KeyEventFlag): by its scan code, or by its virtual-key code where code is
    // not 0. False when the system took none (another desktop has the input).
    virtual bool KeyEvent(std::uint8_t code, std::uint8_t scan, std::uint32_t flags) = 0;
    // Posts a key message to a window, as the keyboard's own come. False when the system refused it,
    // access denied: the window belongs to a program it shields from this one.
    [[nodiscard]] virtual bool PostKeyMessage(WindowHandle window, std::uint32_t message,
                                              std::uint32_t wParam, std::uint32_t lParam) = 0;
    // The window that has the keyboard focus in the thread of `window`; `window` itself when none has.
    virtual WindowHandle FocusOf(WindowHandle window) = 0;
    // The scan code the keyboard layout of `window`'s thread (the foreground window's for None) gives a
    // key: $E0 in the high byte for an extended key, $E1 for one with the Pause prefix, 0 for none.
    virtual std::uint16_t LayoutScanCode(WindowHandle window, std::uint8_t code) = 0;
    // What a character key types on the keyboard's layout, as UTF-8; empty when it types nothing.
    virtual std::string KeyCharacter(std::uint8_t code) = 0;
    virtual KeyboardRepeat KeyboardRepeatSettings() = 0;

    // Watches the user's own input while a run lasts: the keys they hold and the pointer's moves.
    virtual void WatchUserInput(bool on) = 0;
    // Whether the user holds a key (a modifier by its side) down on the keyboard, whatever this or any
    // other program synthesized since; while nothing is watched, as the system's key state says.
    virtual bool UserHoldsKey(std::uint8_t code) = 0;
    // The latest press of a key was this program's own (a key run's), not the user's; false while
    // nothing is watched.
    virtual bool OwnKeyPress(std::uint8_t code) = 0;
    // The pointer's moves since the last call, in the order they came (this program's own among them);
    // none while nothing is watched.
    virtual std::vector<PointerMove> TakePointerMoves() = 0;
};
