#pragma once
#include "platform/HotKeySystem.h"

// The system's hotkeys. A key held down fires its hotkey once, where the system can tell a press from
// the key's repetition (Windows 7 on); older systems fire it again at every repetition.
class Win32HotKeys : public IHotKeySystem {
public:
    Win32HotKeys();
    bool Register(WindowHandle window, int id, std::uint32_t modFlags, std::uint32_t virtualKey) override;
    void Unregister(WindowHandle window, int id) override;

private:
    std::uint32_t noRepeat_; // the flag that says so, 0 where the system refuses it
};
