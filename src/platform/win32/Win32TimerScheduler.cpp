#include "platform/win32/Win32TimerScheduler.h"

#include "platform/Errors.h"
#include "platform/TimerSchedule.h"
#include "platform/win32/CriticalSection.h"
#include "platform/win32/Handles.h"
#include "platform/win32/MessageWindow.h"
#include "platform/win32/PreciseTimer.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// wParam: the generation of the timer's current count.
constexpr UINT kTimerDue = WM_APP + 1;
// The system would not set or wait on the worker's timer: the timers that ran are stopped.
constexpr UINT kTimerFailed = WM_APP + 2;
constexpr wchar_t kWindowClass[] = L"TapwickTimerEvents";

} // namespace

class Win32TimerScheduler::Worker final : private MessageWindow {
public:
    explicit Worker(Win32TimerScheduler& owner)
        : owner_(owner), frequency_(PerformanceFrequency()),
          wake_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
        WNDCLASSEXW windowClass{};
        windowClass.lpszClassName = kWindowClass;
        RegisterClassOnce(windowClass, "the timer events");
        if (!CreateFor(0, kWindowClass, L"", 0, {}, HWND_MESSAGE) || !wake_)
            throw Exception(kNoTimersAvailable);
        // It only waits and posts: a small stack does, where the default reserves megabytes.
        constexpr SIZE_T kStackReserve = 64 * 1024;
        thread_ = UniqueHandle(CreateThread(nullptr, kStackReserve, &Worker::ThreadMain, this,
                                            STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
        if (!thread_)
            throw Exception(kNoTimersAvailable);
        // Ahead of busy threads, its wake-ups stay punctual.
        SetThreadPriority(thread_.Get(), THREAD_PRIORITY_HIGHEST);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        {
            CriticalSection::Lock lock(section_);
            quitting_ = true;
        }
        SetEvent(wake_.Get());
        WaitForSingleObject(thread_.Get(), INFINITE);
    }

    void Start(TTimer& timer, std::uint32_t intervalMs, TimerJitter jitter) {
        {
            CriticalSection::Lock lock(section_);
            const PeriodicSchedule schedule(PerformanceTicks(), intervalMs, frequency_, jitter);
            if (Entry* entry = Find(timer)) {
                entry->generation = ++lastGeneration_;
                entry->schedule = schedule;
                entry->pending = false;
            } else {
                entries_.push_back(Entry{&timer, ++lastGeneration_, schedule, false});
            }
        }
        SetEvent(wake_.Get());
    }

    void Stop(TTimer& timer) {
        {
            CriticalSection::Lock lock(section_);
            std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
        }
        SetEvent(wake_.Get());
    }

private:
    struct Entry {
        TTimer* timer;
        std::uintptr_t generation;
        PeriodicSchedule schedule;
        bool pending; // posted, not yet taken by the user-interface thread
    };

    Entry* Find(const TTimer& timer) {
        const auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; });
        return it == entries_.end() ? nullptr : &*it;
    }

    // The timer whose event this is, when its count has not been restarted or stopped since the post.
    TTimer* TakeDue(std::uintptr_t generation) {
        CriticalSection::Lock lock(section_);
        for (Entry& e : entries_) {
            if (e.generation == generation) {
                e.pending = false;
                return e.timer;
            }
        }
        return nullptr;
    }

    static DWORD WINAPI ThreadMain(void* self) noexcept {
        static_cast<Worker*>(self)->Run();
        return 0;
    }

    void Run() noexcept {
        // The deadline the last wait was for: the timer wakes about it, a little before as often as after.
        std::int64_t reached = 0;
        for (;;) {
            std::optional<std::int64_t> earliest;
            std::uint32_t repeatMs = 0;
            {
                CriticalSection::Lock lock(section_);
                if (quitting_)
                    break;
                const std::int64_t now = std::max(PerformanceTicks(), reached);
                for (Entry& e : entries_) {
                    if (e.schedule.NextDeadline() <= now) {
                        // One event at most waits in the queue per timer: the deadlines a busy thread
                        // missed are dropped, not delivered in a burst.
                        if (!e.pending && PostMessageW(Hwnd(), kTimerDue, e.generation, 0))
                            e.pending = true;
                        e.schedule.PassDeadlinesUpTo(now);
                    }
                    if (!earliest || e.schedule.NextDeadline() < *earliest) {
                        earliest = e.schedule.NextDeadline();
                        repeatMs = e.schedule.RepeatMs();
                    }
                }
            }
            // A Start or Stop wakes the thread to look again.
            if (earliest) {
                try {
                    if (timer_.WaitUntil(*earliest, repeatMs, wake_.Get()))
                        reached = *earliest;
                } catch (const Exception&) {
                    Fail();
                }
            } else {
                timer_.Disarm();
                WaitForSingleObject(wake_.Get(), INFINITE);
            }
        }
        timer_.Disarm();
    }

    // Never a wait on a timer that was not set: every timer stops, and the user-interface thread is
    // told. Starting a timer again tries the system's timer again.
    void Fail() {
        {
            CriticalSection::Lock lock(section_);
            entries_.clear();
        }
        timer_.Disarm();
        PostMessageW(Hwnd(), kTimerFailed, 0, 0);
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kTimerFailed) {
            owner_.Report(kNoTimersAvailable);
            return 0;
        }
        if (message != kTimerDue)
            return DefaultHandling(message, wParam, lParam);
        if (TTimer* timer = TakeDue(static_cast<std::uintptr_t>(wParam)))
            owner_.Fire(*timer);
        return 0;
    }

    Win32TimerScheduler& owner_;
    const std::int64_t frequency_;
    CriticalSection section_;
    std::vector<Entry> entries_;
    std::uintptr_t lastGeneration_ = 0;
    bool quitting_ = false;
    UniqueHandle wake_;
    PreciseTimer timer_;
    UniqueHandle thread_; // last: it runs on everything above
};

Win32TimerScheduler::Win32TimerScheduler() = default;

Win32TimerScheduler::~Win32TimerScheduler() = default;

void Win32TimerScheduler::Start(TTimer& timer, std::uint32_t intervalMs, TimerJitter jitter) {
    if (intervalMs == 0) {
        Stop(timer);
        return;
    }
    if (!worker_)
        worker_ = std::make_unique<Worker>(*this);
    worker_->Start(timer, intervalMs, jitter);
}

void Win32TimerScheduler::Stop(TTimer& timer) {
    if (worker_)
        worker_->Stop(timer);
}

void Win32TimerScheduler::Report(const char* error) noexcept {
    if (!dialogs_)
        return;
    try {
        dialogs_->ShowError(error);
    } catch (...) {
    }
}

void Win32TimerScheduler::Fire(TTimer& timer) noexcept {
    if (dialogs_) {
        timer.FireReportingErrors(*dialogs_);
        return;
    }
    try {
        timer.Fire();
    } catch (...) {
    }
}
