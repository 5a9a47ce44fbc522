#pragma once
#include "platform/Desktop.h"
#include "platform/win32/Integrity.h"
#include "platform/win32/MouseHook.h"
#include "platform/win32/UserInputWatch.h"

#include <array>
#include <cstdint>

// The pointer, windows and input of the real desktop.
class Win32Desktop : public IDesktop {
public:
    // mouse: the hook of the mouse-button hotkeys, which knows the buttons it kept from the system.
    explicit Win32Desktop(MouseHook& mouse) : mouse_(mouse) {}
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
    int MonitorDpi(TPoint point) override;
    bool IsKeyDown(std::uint32_t virtualKey) override;
    WindowHandle GetForegroundWindow() override;
    bool MouseEvent(std::uint32_t flags, std::int32_t dx, std::int32_t dy) override;
    // Waits at most about a second for a window that does not answer.
    bool SendButtonMessage(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                           std::uint32_t lParam) override;
    void Pause(std::uint32_t ms) override;
    IntegrityRank CompareIntegrity(WindowHandle window) override;
    bool KeyEvent(std::uint8_t code, std::uint8_t scan, std::uint32_t flags) override;
    bool PostKeyMessage(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                        std::uint32_t lParam) override;
    WindowHandle FocusOf(WindowHandle window) override;
    std::uint16_t LayoutScanCode(WindowHandle window, std::uint8_t code) override;
    std::string KeyCharacter(std::uint8_t code) override;
    KeyboardRepeat KeyboardRepeatSettings() override;
    void WatchUserInput(bool on) override;
    bool UserHoldsKey(std::uint8_t code) override;
    bool OwnKeyPress(std::uint8_t code) override;
    std::vector<PointerMove> TakePointerMoves() override { return watch_.Take(); }

private:
    MouseHook& mouse_;
    WindowIntegrity integrity_;
    UserInputWatch watch_;
    std::array<std::uint32_t, 256> ownPressAt_{}; // the tick of this program's latest press of each key
};
