// Measures other programs from inside the same Windows session.
//
//   bench_probe startup ROUNDS EXE TITLE [EXE TITLE]...
//     Each round starts each program in turn, times it from CreateProcess until a visible top-level
//     window of that process bears TITLE, prints "<TITLE>\t<ms>" and ends the process.
//   bench_probe stats TITLE
//     For the process owning the visible window TITLE prints
//     "peak_working_set_kb=N private_kb=N user_ms=N kernel_ms=N".
//   bench_probe wakeups COUNT PERIOD_MS
//     Waits COUNT times on a waitable timer for start + k x PERIOD_MS and prints how late this thread
//     woke, "median_us=N p99_us=N max_us=N": the least delay any timed event has on this machine.
#include "platform/win32/Handles.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr DWORD kWindowTimeoutMs = 60'000;
constexpr DWORD kExitTimeoutMs = 10'000;
// Not in the headers of a toolchain aimed at Windows 7.
constexpr DWORD kCreateWaitableTimerHighResolution = 0x00000002;

struct WindowQuery {
    const wchar_t* title;
    DWORD processId; // 0: any process
    HWND found = nullptr;
};

// Shown and somewhere on the screen: a program's window that only carries its taskbar button lies far
// off it.
bool OnScreen(HWND window) {
    RECT rect;
    const RECT screen{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                      GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                      GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    RECT common;
    return IsWindowVisible(window) && GetWindowRect(window, &rect) && IntersectRect(&common, &rect, &screen);
}

BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
    auto& query = *reinterpret_cast<WindowQuery*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (!OnScreen(window) || (query.processId != 0 && owner != query.processId))
        return TRUE;
    wchar_t text[256];
    GetWindowTextW(window, text, 256);
    if (std::wcscmp(text, query.title) != 0)
        return TRUE;
    query.found = window;
    return FALSE;
}

HWND FindVisibleWindow(const wchar_t* title, DWORD processId) {
    WindowQuery query{title, processId};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

std::int64_t Ticks() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

double MillisecondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER now;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 /
           static_cast<double>(frequency.QuadPart);
}

// Milliseconds from CreateProcess to the window, or a negative value when it never came.
double TimeToWindow(const wchar_t* exe, const wchar_t* title) {
    std::wstring commandLine = L"\"" + std::wstring(exe) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(exe, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1;
    const UniqueHandle processHandle(process.hProcess);
    const UniqueHandle threadHandle(process.hThread);
    double elapsed = -1;
    while (MillisecondsSince(start) < kWindowTimeoutMs) {
        if (FindVisibleWindow(title, process.dwProcessId)) {
            elapsed = MillisecondsSince(start);
            break;
        }
        if (WaitForSingleObject(processHandle.Get(), 1) == WAIT_OBJECT_0)
            break;
    }
    TerminateProcess(processHandle.Get(), 0);
    WaitForSingleObject(processHandle.Get(), kExitTimeoutMs);
    return elapsed;
}

int Startup(int rounds, const std::vector<std::pair<const wchar_t*, const wchar_t*>>& programs) {
    for (int round = 0; round < rounds; ++round) {
        for (const auto& [exe, title] : programs) {
            const double ms = TimeToWindow(exe, title);
            if (ms < 0) {
                std::fwprintf(stderr, L"no window \"%ls\" from %ls\n", title, exe);
                return 1;
            }
            std::wprintf(L"%ls\t%.1f\n", title, ms);
            std::fflush(stdout);
        }
    }
    return 0;
}

unsigned long long Milliseconds(const FILETIME& time) {
    return ((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 10'000;
}

int Stats(const wchar_t* title) {
    HWND window = FindVisibleWindow(title, 0);
    DWORD processId = 0;
    if (window)
        GetWindowThreadProcessId(window, &processId);
    const UniqueHandle process(
        processId ? OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId) : nullptr);
    PROCESS_MEMORY_COUNTERS_EX memory{};
    FILETIME created, exited, kernel, user;
    if (!process ||
        !GetProcessMemoryInfo(process.Get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                              sizeof memory) ||
        !GetProcessTimes(process.Get(), &created, &exited, &kernel, &user)) {
        std::fwprintf(stderr, L"cannot read the process of the window \"%ls\"\n", title);
        return 1;
    }
    std::wprintf(L"peak_working_set_kb=%llu private_kb=%llu user_ms=%llu kernel_ms=%llu\n",
                 static_cast<unsigned long long>(memory.PeakWorkingSetSize / 1024),
                 static_cast<unsigned long long>(memory.PrivateUsage / 1024), Milliseconds(user),
                 Milliseconds(kernel));
    return 0;
}

int Wakeups(int count, int periodMs) {
    UniqueHandle timer(
        CreateWaitableTimerExW(nullptr, nullptr, kCreateWaitableTimerHighResolution, TIMER_ALL_ACCESS));
    if (!timer)
        timer = UniqueHandle(CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS));
    if (!timer)
        return 1;
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    const double ticksPerUs = static_cast<double>(frequency.QuadPart) / 1e6;
    const std::int64_t start = Ticks();
    std::vector<double> lateUs;
    for (int k = 1; k <= count; ++k) {
        const std::int64_t deadline =
            start + static_cast<std::int64_t>(static_cast<double>(k) * periodMs * 1000 * ticksPerUs);
        LARGE_INTEGER due; // relative, in 100 ns units
        due.QuadPart =
            -std::max<std::int64_t>(1, static_cast<std::int64_t>((deadline - Ticks()) / ticksPerUs * 10));
        SetWaitableTimer(timer.Get(), &due, 0, nullptr, nullptr, FALSE);
        WaitForSingleObject(timer.Get(), INFINITE);
        lateUs.push_back(static_cast<double>(Ticks() - deadline) / ticksPerUs);
    }
    std::sort(lateUs.begin(), lateUs.end());
    const auto at = [&](double q) { return lateUs[static_cast<size_t>(q * static_cast<double>(count - 1))]; };
    std::wprintf(L"median_us=%.0f p99_us=%.0f max_us=%.0f\n", at(0.5), at(0.99), lateUs.back());
    return 0;
}

int Usage() {
    std::fwprintf(stderr, L"usage: bench_probe startup ROUNDS EXE TITLE [EXE TITLE]...\n"
                          L"       bench_probe stats TITLE\n"
                          L"       bench_probe wakeups COUNT PERIOD_MS\n");
    return 2;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2)
        return Usage();
    const std::wstring command = argv[1];
    if (command == L"stats" && argc == 3)
        return Stats(argv[2]);
    if (command == L"wakeups" && argc == 4) {
        const int count = static_cast<int>(std::wcstol(argv[2], nullptr, 10));
        const int periodMs = static_cast<int>(std::wcstol(argv[3], nullptr, 10));
        return count > 0 && periodMs > 0 ? Wakeups(count, periodMs) : Usage();
    }
    if (command == L"startup" && argc >= 5 && argc % 2 == 1) {
        const int rounds = static_cast<int>(std::wcstol(argv[2], nullptr, 10));
        std::vector<std::pair<const wchar_t*, const wchar_t*>> programs;
        for (int i = 3; i + 1 < argc; i += 2)
            programs.emplace_back(argv[i], argv[i + 1]);
        return rounds > 0 ? Startup(rounds, programs) : Usage();
    }
    return Usage();
}
