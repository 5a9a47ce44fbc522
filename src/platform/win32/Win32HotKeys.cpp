#include "platform/win32/Win32HotKeys.h"

#include "platform/win32/Handles.h"
#include "platform/win32/SystemLibrary.h"

namespace {
constexpr std::uint32_t kNoRepeat = 0x4000; // MOD_NOREPEAT
// Often enough to see a key come up and go down again between two presses of a quick hand.
constexpr UINT kWatchMs = 15;

// Windows before 7 refuse the whole registration for a flag they do not know. User32 gained this
// function in the same release.
bool SystemKnowsNoRepeat() {
    using FilterFn = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
    return BoundFunction<FilterFn>(SystemLibrary::Loaded(L"user32.dll"), "ChangeWindowMessageFilterEx") !=
           nullptr;
}

bool IsMouseButton(std::uint32_t virtualKey) {
    return virtualKey == VK_MBUTTON || virtualKey == VK_XBUTTON1 || virtualKey == VK_XBUTTON2;
}

bool KeyDown(UINT key) {
    return (GetAsyncKeyState(static_cast<int>(key)) & 0x8000) != 0;
}
} // namespace

Win32HotKeys::Win32HotKeys(MouseHook& mouse)
    : noRepeat_(SystemKnowsNoRepeat() ? kNoRepeat : 0), mouse_(mouse) {}

Win32HotKeys::~Win32HotKeys() {
    StopWatching();
}

bool Win32HotKeys::Register(WindowHandle window, int id, std::uint32_t modFlags, std::uint32_t virtualKey) {
    if (IsMouseButton(virtualKey))
        return mouse_.Bind(ToHwnd(window), id, static_cast<std::uint8_t>(virtualKey), modFlags);
    if (!RegisterHotKey(ToHwnd(window), id, modFlags | noRepeat_, virtualKey))
        return false;
    keys_[id] = virtualKey;
    return true;
}

void Win32HotKeys::Unregister(WindowHandle window, int id) {
    mouse_.Unbind(id);
    UnregisterHotKey(ToHwnd(window), id);
    keys_.erase(id);
    if (id == heldId_)
        StopWatching();
}

bool Win32HotKeys::Repeated(WindowHandle window, int id) {
    if (id == heldId_)
        return true;
    const auto key = keys_.find(id);
    // A key already up again (a quick tap) has nothing to repeat.
    if (key == keys_.end() || !KeyDown(key->second))
        return false;
    StopWatching();
    if (SetTimer(ToHwnd(window), reinterpret_cast<UINT_PTR>(this), kWatchMs, &WatchHeldKey)) {
        heldId_ = id;
        watchWindow_ = ToHwnd(window);
    }
    return false;
}

void CALLBACK Win32HotKeys::WatchHeldKey(HWND, UINT, UINT_PTR self, DWORD) {
    auto& hotkeys = *reinterpret_cast<Win32HotKeys*>(self);
    const auto key = hotkeys.keys_.find(hotkeys.heldId_);
    if (key == hotkeys.keys_.end() || !KeyDown(key->second))
        hotkeys.StopWatching();
}

void Win32HotKeys::StopWatching() {
    if (watchWindow_)
        KillTimer(watchWindow_, reinterpret_cast<UINT_PTR>(this));
    watchWindow_ = nullptr;
    heldId_ = 0;
}
