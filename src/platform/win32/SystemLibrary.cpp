#include "platform/win32/SystemLibrary.h"

#include <string>

namespace {
// Not in the headers of a toolchain aimed at Windows 7 without its update KB2533623.
constexpr DWORD kSearchSystem32 = 0x00000800; // LOAD_LIBRARY_SEARCH_SYSTEM32

HMODULE LoadFromSystemFolder(const wchar_t* name) {
    if (HMODULE module = LoadLibraryExW(name, nullptr, kSearchSystem32))
        return module;
    if (GetLastError() != ERROR_INVALID_PARAMETER)
        return nullptr;
    // A system without the search flags: the full path, with the DLL's own folder for what it loads.
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    const std::wstring path = std::wstring(folder, length) + L"\\" + name;
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
} // namespace

void RestrictDllSearchToSystemFolder() {
    using SetDirectoriesFn = BOOL(WINAPI*)(DWORD);
    if (const auto restrict = BoundFunction<SetDirectoriesFn>(SystemLibrary::Loaded(L"kernel32.dll"),
                                                              "SetDefaultDllDirectories"))
        restrict(kSearchSystem32);
}

SystemLibrary::SystemLibrary(const wchar_t* name) : module_(LoadFromSystemFolder(name)) {}
