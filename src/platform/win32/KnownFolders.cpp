#include "platform/win32/KnownFolders.h"

#include "platform/win32/SystemLibrary.h"
#include "platform/win32/Text.h"

#include <windows.h>

#include <initguid.h> // defines the folder identifiers here, with no import library

#include <knownfolders.h>

#include <memory>

namespace {
using FreeFn = void(WINAPI*)(void*);

// A path the shell allocated for the caller.
struct ShellMemoryRelease {
    FreeFn free;
    void operator()(wchar_t* path) const { free(path); }
};
} // namespace

std::vector<std::string> ProgramFilesFolders() {
    using GetFolderPathFn = HRESULT(WINAPI*)(const GUID&, DWORD, HANDLE, PWSTR*);
    const SystemLibrary shell32(L"shell32.dll");
    const SystemLibrary ole32(L"ole32.dll");
    const auto folderPath = shell32.Function<GetFolderPathFn>("SHGetKnownFolderPath");
    const auto free = ole32.Function<FreeFn>("CoTaskMemFree");
    std::vector<std::string> folders;
    if (!folderPath || !free)
        return folders;
    for (const GUID& id : {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86}) {
        PWSTR path = nullptr;
        const HRESULT result = folderPath(id, 0, nullptr, &path);
        // Handed over even when the call fails.
        const std::unique_ptr<wchar_t, ShellMemoryRelease> owned(path, ShellMemoryRelease{free});
        if (SUCCEEDED(result) && path)
            folders.push_back(Narrow(path));
    }
    return folders;
}
