#include "platform/win32/Win32HotKeys.h"

#include "platform/win32/Handles.h"

#include <windows.h>

bool Win32HotKeys::Register(WindowHandle window, int id, std::uint32_t modFlags, std::uint32_t virtualKey) {
    return RegisterHotKey(ToHwnd(window), id, modFlags, virtualKey) != 0;
}

void Win32HotKeys::Unregister(WindowHandle window, int id) {
    UnregisterHotKey(ToHwnd(window), id);
}
