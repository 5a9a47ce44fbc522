#include "platform/win32/MouseHook.h"

#include "platform/HookWatchdog.h"
#include "platform/win32/Handles.h"
#include "platform/win32/InputMark.h"
#include "platform/win32/MessageWindow.h"
#include "platform/win32/SystemLibrary.h"

namespace {
constexpr wchar_t kWindowClass[] = L"TapwickMouseHook";
constexpr UINT kSessionChange = 0x02B1; // WM_WTSSESSION_CHANGE
constexpr WPARAM kSessionUnlock = 0x8;  // WTS_SESSION_UNLOCK
constexpr DWORD kThisSession = 0;       // NOTIFY_FOR_THIS_SESSION

struct ReleaseHook {
    void operator()(HHOOK hook) const { UnhookWindowsHookEx(hook); }
};
using OwnedHook = Owned<HHOOK, ReleaseHook>;

// The button of a button message, as its virtual-key code; 0 for every other message.
std::uint8_t ButtonOf(WPARAM message, const MSLLHOOKSTRUCT& event) {
    switch (message) {
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        return VK_MBUTTON;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
        return HIWORD(event.mouseData) == XBUTTON1 ? VK_XBUTTON1 : VK_XBUTTON2;
    default:
        return 0;
    }
}

bool Down(int key) {
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

std::uint32_t HeldModFlags() {
    return (Down(VK_MENU) ? MOD_ALT : 0) | (Down(VK_CONTROL) ? MOD_CONTROL : 0) |
           (Down(VK_SHIFT) ? MOD_SHIFT : 0) | (Down(VK_LWIN) || Down(VK_RWIN) ? MOD_WIN : 0);
}
} // namespace

// The hook's thread: its hidden window hears raw mouse input (how the watchdog knows input arrived), the
// session's unlock and the system's resume.
class MouseHook::Worker final : private MessageWindow {
public:
    explicit Worker(MouseHook& owner) : owner_(owner), ready_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        if (!ready_)
            return;
        // It only waits for messages: a small stack does.
        constexpr SIZE_T kStackReserve = 64 * 1024;
        thread_ = UniqueHandle(CreateThread(nullptr, kStackReserve, &Worker::ThreadMain, this,
                                            STACK_SIZE_PARAM_IS_A_RESERVATION, &threadId_));
        if (!thread_)
            return;
        // A late answer costs the hook: ahead of busy threads, it answers at once.
        SetThreadPriority(thread_.Get(), THREAD_PRIORITY_TIME_CRITICAL);
        WaitForSingleObject(ready_.Get(), INFINITE);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        if (!thread_)
            return;
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        WaitForSingleObject(thread_.Get(), INFINITE);
    }

    [[nodiscard]] bool Running() const { return running_; }

private:
    static DWORD WINAPI ThreadMain(void* self) noexcept {
        static_cast<Worker*>(self)->Run();
        return 0;
    }

    void Run() noexcept {
        current_ = this;
        running_ = Start();
        SetEvent(ready_.Get());
        if (running_) {
            MSG message;
            while (GetMessageW(&message, nullptr, 0, 0) > 0)
                DispatchMessageW(&message);
        }
        Stop();
        current_ = nullptr;
    }

    bool Start() {
        WNDCLASSEXW windowClass{};
        windowClass.lpszClassName = kWindowClass;
        try {
            RegisterClassOnce(windowClass, "the mouse hook");
        } catch (...) {
            return false;
        }
        // A top-level window, never shown: a message-only one hears no broadcast of a resume.
        if (!CreateFor(WS_EX_TOOLWINDOW, kWindowClass, L"", WS_POPUP, {}, nullptr))
            return false;
        RAWINPUTDEVICE mouse{};
        mouse.usUsagePage = 0x01; // generic desktop
        mouse.usUsage = 0x02;     // mouse
        mouse.dwFlags = RIDEV_INPUTSINK;
        mouse.hwndTarget = Hwnd();
        RegisterRawInputDevices(&mouse, 1, sizeof mouse);
        if (sessions_)
            if (const auto enroll =
                    sessions_.Function<BOOL(WINAPI*)(HWND, DWORD)>("WTSRegisterSessionNotification"))
                enroll(Hwnd(), kThisSession);
        return Install();
    }

    void Stop() {
        hook_.Reset();
        if (Hwnd() && sessions_)
            if (const auto leave =
                    sessions_.Function<BOOL(WINAPI*)(HWND)>("WTSUnRegisterSessionNotification"))
                leave(Hwnd());
        if (Hwnd())
            DestroyWindow(Hwnd());
    }

    // Installs the hook anew. What the old one saw go down may have come up unseen: nothing is held.
    bool Install() {
        hook_.Reset();
        hook_ = OwnedHook(SetWindowsHookExW(WH_MOUSE_LL, &HookProc, GetModuleHandleW(nullptr), 0));
        watchdog_.Installed();
        CriticalSection::Lock lock(owner_.section_);
        owner_.filter_.Forget();
        return static_cast<bool>(hook_);
    }

    static LRESULT CALLBACK HookProc(int code, WPARAM message, LPARAM event) noexcept {
        if (code == HC_ACTION && current_ &&
            current_->Swallows(message, *reinterpret_cast<const MSLLHOOKSTRUCT*>(event)))
            return 1;
        return CallNextHookEx(nullptr, code, message, event);
    }

    bool Swallows(WPARAM message, const MSLLHOOKSTRUCT& event) {
        watchdog_.HookHeard();
        const std::uint8_t button = ButtonOf(message, event);
        if (button == 0)
            return false;
        const MouseButtonEvent seen{button, message == WM_MBUTTONDOWN || message == WM_XBUTTONDOWN,
                                    event.dwExtraInfo == kTapwickInputMark, HeldModFlags(), event.time};
        MouseHookDecision decision;
        HWND window;
        {
            CriticalSection::Lock lock(owner_.section_);
            decision = owner_.filter_.Decide(seen);
            window = owner_.window_;
        }
        if (decision.fired)
            PostMessageW(window, WM_HOTKEY, static_cast<WPARAM>(decision.fired), 0);
        return decision.swallow;
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_INPUT:
            if (watchdog_.InputArrived(GetTickCount()))
                Install();
            break;
        case kSessionChange:
            if (wParam == kSessionUnlock)
                Install();
            break;
        case WM_POWERBROADCAST:
            if (wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND)
                Install();
            break;
        default:
            break;
        }
        return DefaultHandling(message, wParam, lParam);
    }

    // The hook's callback has no word of its own: it finds its worker on the thread it runs on.
    static thread_local Worker* current_;

    MouseHook& owner_;
    UniqueHandle ready_;
    UniqueHandle thread_;
    DWORD threadId_ = 0;
    bool running_ = false;
    SystemLibrary sessions_{L"wtsapi32.dll"};
    OwnedHook hook_;
    HookWatchdog watchdog_;
};

thread_local MouseHook::Worker* MouseHook::Worker::current_ = nullptr;

MouseHook::MouseHook() = default;

MouseHook::~MouseHook() = default;

bool MouseHook::Bind(HWND window, int id, std::uint8_t button, std::uint32_t modFlags) {
    if (!worker_) {
        auto worker = std::make_unique<Worker>(*this);
        if (!worker->Running())
            return false;
        worker_ = std::move(worker);
    }
    CriticalSection::Lock lock(section_);
    window_ = window;
    filter_.Bind(id, button, modFlags);
    return true;
}

void MouseHook::Unbind(int id) {
    bool last;
    {
        CriticalSection::Lock lock(section_);
        if (!filter_.Bound(id))
            return;
        filter_.Unbind(id);
        last = filter_.Empty();
    }
    if (!last)
        return;
    worker_.reset();
    // Without the hook no release is heard.
    CriticalSection::Lock lock(section_);
    filter_.Forget();
}

bool MouseHook::ButtonDown(std::uint8_t button) {
    CriticalSection::Lock lock(section_);
    return filter_.ButtonDown(button);
}
