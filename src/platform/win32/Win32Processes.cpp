#include "platform/win32/Win32Processes.h"

#include "platform/win32/Text.h"
#include "platform/win32/Handles.h"

#include <windows.h>

#include <tlhelp32.h>

// The ANSI entry (the unadorned name is the wide one in a Unicode build), as 32-bit Windows lays it out.
using AnsiProcessEntry = tagPROCESSENTRY32;
#if defined(__i386__)
static_assert(sizeof(AnsiProcessEntry) == 296);
#endif

namespace {

using CreateSnapshotFn = HANDLE(WINAPI*)(DWORD flags, DWORD processId);
using WalkFn = BOOL(WINAPI*)(HANDLE snapshot, AnsiProcessEntry* entry);

template <class Fn> Fn Lookup(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace

std::optional<std::vector<std::string>> Win32Processes::SnapshotExeFiles() {
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (!kernel)
        return std::nullopt;
    const auto createSnapshot = Lookup<CreateSnapshotFn>(kernel, "CreateToolhelp32Snapshot");
    const auto first = Lookup<WalkFn>(kernel, "Process32First");
    const auto next = Lookup<WalkFn>(kernel, "Process32Next");
    if (!createSnapshot || !first || !next)
        return std::nullopt;
    const UniqueHandle snapshot(createSnapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot)
        return std::nullopt;

    std::vector<std::string> exeFiles;
    AnsiProcessEntry entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = first(snapshot.Get(), &entry); more; more = next(snapshot.Get(), &entry)) {
        // The name ends at its first zero byte, or at the end of the field.
        const std::size_t length = strnlen(entry.szExeFile, sizeof entry.szExeFile);
        exeFiles.push_back(AnsiToUtf8(std::string(entry.szExeFile, length)));
    }
    return exeFiles;
}
