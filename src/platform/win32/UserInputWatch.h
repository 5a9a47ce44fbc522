#pragma once
// The user's own input, watched from a thread of its own through low-level hooks: the keys they hold on
// the keyboard and the moves of their mouse, each told apart from synthesized input by the system's mark,
// and which keys this program pressed last, by its own mark.
// A thread of its own, so that the user's input never waits for the user-interface thread.
#include "platform/Desktop.h"
#include "platform/win32/Handles.h"

#include <windows.h>

#include <bitset>
#include <vector>

class UserInputWatch {
public:
    UserInputWatch() = default;
    UserInputWatch(const UserInputWatch&) = delete;
    UserInputWatch& operator=(const UserInputWatch&) = delete;
    ~UserInputWatch() { Stop(); }

    // The keys held at the start are taken from the system's key state, which only the user's have set.
    void Start();
    void Stop();
    [[nodiscard]] bool Watching() const { return thread_ ? true : false; }
    [[nodiscard]] bool Holds(std::uint8_t code);
    // The key's latest press since the start carried this program's input mark.
    [[nodiscard]] bool OwnPress(std::uint8_t code);
    // This program put the pointer there.
    void Placed(TPoint at);
    [[nodiscard]] std::vector<PointerMove> Take();

private:
    static DWORD WINAPI Run(void* self);
    static LRESULT CALLBACK MouseHook(int code, WPARAM message, LPARAM info);
    static LRESULT CALLBACK KeyboardHook(int code, WPARAM message, LPARAM info);

    // Exclusive while held: the hook thread writes what the user-interface thread reads.
    class Locked {
    public:
        explicit Locked(SRWLOCK& lock) : lock_(lock) { AcquireSRWLockExclusive(&lock_); }
        ~Locked() { ReleaseSRWLockExclusive(&lock_); }
        Locked(const Locked&) = delete;
        Locked& operator=(const Locked&) = delete;

    private:
        SRWLOCK& lock_;
    };

    SRWLOCK lock_ = SRWLOCK_INIT;
    std::bitset<256> held_;
    std::bitset<256> ownPress_;
    std::vector<PointerMove> moves_;
    UniqueHandle thread_;
    DWORD threadId_ = 0;
    UniqueHandle ready_;
};
