#include "platform/win32/UserInputWatch.h"

#include "platform/win32/InputMark.h"

#include <atomic>
#include <utility>

namespace {
// A low-level hook is told nothing of who installed it: the one watch that runs, while it runs.
std::atomic<UserInputWatch*> running{nullptr};
// Enough for any burst of moves between two looks from the user-interface thread.
constexpr std::size_t kMostMoves = 4096;
} // namespace

void UserInputWatch::Start() {
    if (Watching())
        return;
    {
        const Locked locked(lock_);
        moves_.clear();
        ownPress_.reset();
        for (int code = 1; code < 256; ++code)
            held_[static_cast<std::size_t>(code)] = (GetAsyncKeyState(code) & 0x8000) != 0;
    }
    running = this;
    ready_ = UniqueHandle(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    thread_ = UniqueHandle(CreateThread(nullptr, 0, Run, this, 0, &threadId_));
    if (!thread_) {
        running = nullptr;
        return;
    }
    // The hooks are in before the run's first event.
    WaitForSingleObject(ready_.Get(), 1000);
}

void UserInputWatch::Stop() {
    if (!thread_)
        return;
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    WaitForSingleObject(thread_.Get(), INFINITE);
    thread_.Reset();
    running = nullptr;
}

DWORD WINAPI UserInputWatch::Run(void* self) {
    auto& watch = *static_cast<UserInputWatch*>(self);
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE); // the thread's queue, for WM_QUIT
    HMODULE module = GetModuleHandleW(nullptr);
    HHOOK mouse = SetWindowsHookExW(WH_MOUSE_LL, MouseHook, module, 0);
    HHOOK keyboard = SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHook, module, 0);
    SetEvent(watch.ready_.Get());
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    if (keyboard)
        UnhookWindowsHookEx(keyboard);
    if (mouse)
        UnhookWindowsHookEx(mouse);
    return 0;
}

LRESULT CALLBACK UserInputWatch::MouseHook(int code, WPARAM message, LPARAM info) {
    UserInputWatch* watch = running;
    if (code == HC_ACTION && message == WM_MOUSEMOVE && watch) {
        const auto& move = *reinterpret_cast<const MSLLHOOKSTRUCT*>(info);
        const bool injected = (move.flags & LLMHF_INJECTED) != 0;
        const Locked locked(watch->lock_);
        if (watch->moves_.size() < kMostMoves)
            watch->moves_.push_back(
                {injected ? PointerMove::Injected : PointerMove::User, {move.pt.x, move.pt.y}});
    }
    return CallNextHookEx(nullptr, code, message, info);
}

LRESULT CALLBACK UserInputWatch::KeyboardHook(int code, WPARAM message, LPARAM info) {
    UserInputWatch* watch = running;
    if (code == HC_ACTION && watch) {
        const auto& key = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(info);
        if (key.vkCode < 256) {
            const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
            const Locked locked(watch->lock_);
            if (!(key.flags & LLKHF_INJECTED))
                watch->held_[key.vkCode] = down;
            if (down)
                watch->ownPress_[key.vkCode] = key.dwExtraInfo == kTapwickInputMark;
        }
    }
    return CallNextHookEx(nullptr, code, message, info);
}

bool UserInputWatch::Holds(std::uint8_t code) {
    const Locked locked(lock_);
    return held_[code];
}

bool UserInputWatch::OwnPress(std::uint8_t code) {
    const Locked locked(lock_);
    return ownPress_[code];
}

void UserInputWatch::Placed(TPoint at) {
    const Locked locked(lock_);
    if (Watching() && moves_.size() < kMostMoves)
        moves_.push_back({PointerMove::Placed, at});
}

std::vector<PointerMove> UserInputWatch::Take() {
    const Locked locked(lock_);
    return std::exchange(moves_, {});
}
