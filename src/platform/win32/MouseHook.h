#pragma once
// The mouse-button hotkeys: a low-level mouse hook, installed only while at least one hotkey is a mouse
// button, on a thread of its own with its own message loop (the user-interface thread can be held for
// seconds by a hung target, and Windows removes a hook that answers late). The hook only matches the
// event (platform/MouseHotKeyFilter.h), posts WM_HOTKEY with the identifier to the hotkeys' window and
// returns. The thread also installs the hook again when it has gone deaf, after the session is unlocked
// and after a resume.
#include "platform/MouseHotKeyFilter.h"
#include "platform/win32/CriticalSection.h"

#include <windows.h>

#include <cstdint>
#include <memory>

class MouseHook {
public:
    MouseHook();
    MouseHook(const MouseHook&) = delete;
    MouseHook& operator=(const MouseHook&) = delete;
    ~MouseHook();

    // The hotkey `id` of `window` is `button` (4 to 6) with exactly `modFlags` held. False when the hook
    // cannot be installed.
    [[nodiscard]] bool Bind(HWND window, int id, std::uint8_t button, std::uint32_t modFlags);
    // Nothing when `id` is no mouse-button hotkey. The last one gone takes the hook and its thread along.
    void Unbind(int id);
    // The button (4 to 6) went down as a hotkey and is still down.
    [[nodiscard]] bool ButtonDown(std::uint8_t button);

private:
    class Worker;

    CriticalSection section_;
    MouseHotKeyFilter filter_; // under section_: the hook's thread decides, this one binds
    HWND window_ = nullptr;    // under section_
    std::unique_ptr<Worker> worker_;
};
