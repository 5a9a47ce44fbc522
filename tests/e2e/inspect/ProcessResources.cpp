#include "ProcessResources.h"

#include "ConsoleOutput.h"

#include <windows.h>

#include <psapi.h>

#include <memory>

namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using ProcessHandle = std::unique_ptr<void, HandleCloser>;

ProcessHandle OpenProcessOfWindow(const std::wstring& title) {
    HWND window = FindWindowW(nullptr, title.c_str());
    DWORD processId = 0;
    if (!window || !GetWindowThreadProcessId(window, &processId))
        return nullptr;
    return ProcessHandle(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
}

} // namespace

int PrintProcessResources(const std::wstring& title) {
    const ProcessHandle process = OpenProcessOfWindow(title);
    DWORD handles = 0;
    PROCESS_MEMORY_COUNTERS_EX memory{};
    if (!process || !GetProcessHandleCount(process.get(), &handles) ||
        !GetProcessMemoryInfo(process.get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                              sizeof memory))
        return 1;
    PrintLine(L"RESOURCES handles=" + std::to_wstring(handles) + L" gdi=" +
              std::to_wstring(GetGuiResources(process.get(), GR_GDIOBJECTS)) + L" user=" +
              std::to_wstring(GetGuiResources(process.get(), GR_USEROBJECTS)) + L" private_bytes=" +
              std::to_wstring(memory.PrivateUsage));
    return 0;
}
