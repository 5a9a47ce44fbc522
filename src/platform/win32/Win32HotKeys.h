#pragma once
#include "platform/HotKeySystem.h"
#include "platform/win32/MouseHook.h"

#include <windows.h>

#include <map>

// The system's hotkeys, and the mouse's middle and side buttons through a hook of their own (the
// system's registration takes them and never fires). A key held down fires its hotkey once: the system holds
// the repetitions back where it can (Windows 7 on); elsewhere, and on Wine, which fires again at every
// repetition, a message that comes while the key has stayed down since the last one is told apart as a
// repetition.
class Win32HotKeys : public IHotKeySystem {
public:
    explicit Win32HotKeys(MouseHook& mouse);
    Win32HotKeys(const Win32HotKeys&) = delete;
    Win32HotKeys& operator=(const Win32HotKeys&) = delete;
    ~Win32HotKeys() override;

    bool Register(WindowHandle window, int id, std::uint32_t modFlags, std::uint32_t virtualKey) override;
    void Unregister(WindowHandle window, int id) override;
    bool Repeated(WindowHandle window, int id) override;

private:
    static void CALLBACK WatchHeldKey(HWND window, UINT message, UINT_PTR self, DWORD time);
    void StopWatching();

    std::uint32_t noRepeat_;     // the flag that holds repetitions back, 0 where the system refuses it
    std::map<int, UINT> keys_;   // the virtual key of each registered identifier
    int heldId_ = 0;             // the hotkey whose key is down since its last message; 0: none
    HWND watchWindow_ = nullptr; // the window whose timer watches for the key to come up
    MouseHook& mouse_;
};
