#include "platform/win32/Win32HotKeys.h"

#include "platform/win32/Handles.h"
#include "platform/win32/SystemLibrary.h"

#include <windows.h>

namespace {
constexpr std::uint32_t kNoRepeat = 0x4000; // MOD_NOREPEAT

// Windows before 7 refuse the whole registration for a flag they do not know. User32 gained this
// function in the same release.
bool SystemKnowsNoRepeat() {
    using FilterFn = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
    return BoundFunction<FilterFn>(SystemLibrary::Loaded(L"user32.dll"), "ChangeWindowMessageFilterEx") !=
           nullptr;
}
} // namespace

Win32HotKeys::Win32HotKeys() : noRepeat_(SystemKnowsNoRepeat() ? kNoRepeat : 0) {}

bool Win32HotKeys::Register(WindowHandle window, int id, std::uint32_t modFlags, std::uint32_t virtualKey) {
    return RegisterHotKey(ToHwnd(window), id, modFlags | noRepeat_, virtualKey) != 0;
}

void Win32HotKeys::Unregister(WindowHandle window, int id) {
    UnregisterHotKey(ToHwnd(window), id);
}
