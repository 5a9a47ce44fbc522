#pragma once
// A simulated desktop: windows with rectangles, client origins, styles and parents in z-order, a
// foreground window, a pointer, and a log of every synthesized event and sent message.
#include "fakes/FakeClock.h"
#include "platform/Desktop.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

struct FakeWindow {
    WindowHandle handle = WindowHandle::None;
    TRect rect;          // outer rectangle, screen coordinates
    TPoint clientOrigin; // screen position of the client area's top-left
    std::uint32_t style = 0;
    WindowHandle parent = WindowHandle::None;       // None: top-level
    bool hung = false;                              // does not answer messages
    IntegrityRank integrity = IntegrityRank::Equal; // its process's level against the program's
    bool deniesMessages = false;                    // the system refuses messages to it: access denied
    TWindowDpi dpi{};                               // as the system reports it; {0, 0}: cannot tell
    std::uint32_t classStyle = 0;
    // The client area's width and height in the window's own coordinates; {0, 0}: from the client
    // origin to the outer rectangle's bottom-right corner.
    TPoint clientSize{};
    bool hidden = false;
    bool disabled = false;
    bool transparent = false;  // WS_EX_TRANSPARENT: points over it find what lies beneath
    bool minimized = false;    // off at -32000 with an empty client area
    std::uint32_t process = 1; // the process that owns it
    // Destroyed: its handle answers as a dead one (no origin, no process, messages lost).
    bool closed = false;
    TPoint restoreTo{};        // where a minimized window's outer rectangle comes back to
    bool pointCapture = false; // this program's point capture
};

struct DeliveredEvent {
    enum Kind { Input, Message, CursorSet, Key } kind = Input;
    std::int64_t time = 0;
    std::uint32_t code = 0; // mouse_event or key event flags, or the message number
    WindowHandle window = WindowHandle::None;
    std::uint32_t wParam = 0; // a key event's virtual-key code
    std::uint32_t lParam = 0; // a key event's scan code
    TPoint point;             // dx, dy of an input event; the pointer position of a cursor move
    TPoint pointer;           // where the pointer was
};

class FakeDesktop : public IDesktop {
public:
    explicit FakeDesktop(FakeClock& clock) : clock_(clock) {}

    // Adds a window on top of the others and returns its handle.
    WindowHandle AddWindow(FakeWindow window);
    FakeWindow& Window(WindowHandle handle);
    // Moves a window with its client area and its children, as a drag or a minimize does.
    void MoveWindowBy(WindowHandle handle, std::int32_t dx, std::int32_t dy);
    // Minimizes a top-level window as the system does: it and its children go to -32000 and its client
    // area is empty.
    void Minimize(WindowHandle handle);
    void Restore(WindowHandle handle);
    // Destroys a window and its children: their handles then answer as Windows answers a dead handle.
    void Close(WindowHandle handle);
    // Puts a new window under the handle of a closed one, as the system may once the handle is free.
    void ReuseHandle(WindowHandle closed, FakeWindow window);
    // Another desktop (a UAC prompt, the lock screen) takes the input: every key reads as up, the pointer
    // cannot be read and synthesized input is refused, until it is given back.
    void TakeInputAway() { inputAway_ = true; }
    void GiveInputBack() { inputAway_ = false; }
    void SetForeground(WindowHandle handle) { foreground_ = handle; }
    void MovePointer(TPoint at) { pointer_ = at; }
    TPoint Pointer() const { return pointer_; }
    void SetPointerReadable(bool readable) { pointerReadable_ = readable; }
    // The DPI of every monitor.
    int monitorDpi = 96;
    // The virtual-key codes held down.
    std::set<std::uint32_t> keysDown;
    // Runs at the end of each pause, as the user would act meanwhile.
    std::function<void()> duringPause;

    // The keys the user holds on the keyboard (modifiers by their side).
    std::set<std::uint8_t> userHolds;
    KeyboardRepeat keyboardRepeat;
    // The window with the focus in each window's thread; a window not named here has it itself.
    std::map<WindowHandle, WindowHandle> focus;
    // The user moves the pointer with the mouse; another program synthesizes a move.
    void UserMovesPointer(TPoint to);
    void InjectedMove(TPoint to);
    bool watchingInput = false;

    std::vector<DeliveredEvent> log;
    // Messages sent to a closed window: the system took them and they went nowhere.
    std::vector<DeliveredEvent> lost;
    // Synthesized events the system refused while the input was away.
    std::vector<DeliveredEvent> refused;
    // Messages sent to a hung window: each blocked for hungWaitMs and was given up.
    std::vector<DeliveredEvent> unanswered;
    // How long a message to a hung window blocks before it gives up.
    std::int64_t hungWaitMs = 1000;

    bool GetCursorPos(TPoint& point) override;
    void SetCursorPos(std::int32_t x, std::int32_t y) override;
    WindowHandle WindowFromPoint(TPoint point) override;
    bool WindowExists(WindowHandle window) override;
    std::uint32_t WindowProcess(WindowHandle window) override;
    bool IsMinimized(WindowHandle window) override;
    bool IsPointCapture(WindowHandle window) override;
    WindowHandle RootWindow(WindowHandle window) override;
    WindowHandle ChildWindowAt(WindowHandle window, TPoint point) override;
    std::uint32_t GetWindowStyle(WindowHandle window) override;
    std::uint32_t GetClassStyle(WindowHandle window) override;
    TRect GetWindowRect(WindowHandle window) override;
    TPoint ClientOrigin(WindowHandle window) override;
    TRect GetClientRect(WindowHandle window) override;
    TWindowDpi WindowDpi(WindowHandle window) override;
    int MonitorDpi(TPoint) override { return monitorDpi; }
    bool IsKeyDown(std::uint32_t virtualKey) override { return !inputAway_ && keysDown.contains(virtualKey); }
    WindowHandle GetForegroundWindow() override { return foreground_; }
    bool MouseEvent(std::uint32_t flags, std::int32_t dx, std::int32_t dy) override;
    bool SendButtonMessage(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                           std::uint32_t lParam) override;
    void Pause(std::uint32_t ms) override;
    IntegrityRank CompareIntegrity(WindowHandle window) override;
    bool KeyEvent(std::uint8_t code, std::uint8_t scan, std::uint32_t flags) override;
    bool PostKeyMessage(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                        std::uint32_t lParam) override;
    WindowHandle FocusOf(WindowHandle window) override;
    // An American layout.
    std::uint16_t LayoutScanCode(WindowHandle window, std::uint8_t code) override;
    std::string KeyCharacter(std::uint8_t code) override;
    KeyboardRepeat KeyboardRepeatSettings() override { return keyboardRepeat; }
    void WatchUserInput(bool on) override;
    bool UserHoldsKey(std::uint8_t code) override { return userHolds.contains(code); }
    // A key's latest press stays this program's, even after its run, until the user presses the key.
    bool OwnKeyPress(std::uint8_t code) override { return ownPresses_.contains(code); }
    // The user presses a key of the keyboard: its latest press is theirs.
    void UserPressesKey(std::uint8_t code) { ownPresses_.erase(code); }
    std::vector<PointerMove> TakePointerMoves() override;

private:
    // The window under a live handle; nullptr for a handle that names nothing or a closed window.
    FakeWindow* Live(WindowHandle handle);

    void Moved(PointerMove::Source source, TPoint to);
    std::vector<PointerMove> moves_;
    std::set<std::uint8_t> ownPresses_; // keys whose latest press was a synthesized one
    FakeClock& clock_;
    std::vector<FakeWindow> windows_; // bottom to top
    WindowHandle foreground_ = WindowHandle::None;
    TPoint pointer_;
    bool pointerReadable_ = true;
    bool inputAway_ = false;
    std::uintptr_t nextHandle_ = 0x100;
};
