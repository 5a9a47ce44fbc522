#pragma once
#include "platform/HotKeySystem.h"

class Win32HotKeys : public IHotKeySystem {
public:
    bool Register(WindowHandle window, int id, std::uint32_t modFlags, std::uint32_t virtualKey) override;
    void Unregister(WindowHandle window, int id) override;
};
