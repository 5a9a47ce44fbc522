#include "ProcessResources.h"

#include "ConsoleOutput.h"

#include <windows.h>

#include <psapi.h>

#include <cstdint>
#include <memory>

namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

// Handle values come from the bottom of the process's table, four apart: far more than a program that
// leaks none holds.
constexpr std::uintptr_t kHighestHandleValue = 0x4000;

OwnedHandle OpenProcessOfWindow(const std::wstring& title) {
    HWND window = FindWindowW(nullptr, title.c_str());
    DWORD processId = 0;
    if (!window || !GetWindowThreadProcessId(window, &processId))
        return nullptr;
    return OwnedHandle(
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | PROCESS_DUP_HANDLE, FALSE, processId));
}

// The handles open in the process, counted one by one: each value that can be duplicated from it is
// one. (Wine answers GetProcessHandleCount with 0.)
unsigned long OpenHandles(HANDLE process) {
    unsigned long count = 0;
    for (std::uintptr_t value = 4; value <= kHighestHandleValue; value += 4) {
        HANDLE copy = nullptr;
        if (DuplicateHandle(process, reinterpret_cast<HANDLE>(value), GetCurrentProcess(), &copy, 0, FALSE,
                            DUPLICATE_SAME_ACCESS)) {
            CloseHandle(copy);
            ++count;
        }
    }
    return count;
}

// The process's committed private memory, region by region: what PrivateUsage stands for. (Wine
// answers PrivateUsage with 0.)
unsigned long long CommittedPrivateBytes(HANDLE process) {
    unsigned long long bytes = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* address = nullptr;
         VirtualQueryEx(process, address, &region, sizeof region) == sizeof region;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            bytes += region.RegionSize;
    }
    return bytes;
}

} // namespace

int PrintProcessResources(const std::wstring& title) {
    const OwnedHandle process = OpenProcessOfWindow(title);
    DWORD handles = 0;
    PROCESS_MEMORY_COUNTERS_EX memory{};
    if (!process || !GetProcessHandleCount(process.get(), &handles) ||
        !GetProcessMemoryInfo(process.get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                              sizeof memory))
        return 1;
    PrintLine(L"RESOURCES handles=" + std::to_wstring(handles) + L" open_handles=" +
              std::to_wstring(OpenHandles(process.get())) + L" gdi=" +
              std::to_wstring(GetGuiResources(process.get(), GR_GDIOBJECTS)) + L" user=" +
              std::to_wstring(GetGuiResources(process.get(), GR_USEROBJECTS)) + L" private_bytes=" +
              std::to_wstring(memory.PrivateUsage) + L" committed_private_bytes=" +
              std::to_wstring(CommittedPrivateBytes(process.get())));
    return 0;
}
