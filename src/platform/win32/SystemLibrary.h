#pragma once
// The system's DLLs that are bound at run time, loaded from the system folder only, never from the
// program's folder or the current one, where anybody could plant a DLL of the same name; and the one
// spelling of binding a function that the system may lack.
#include "platform/win32/Handles.h"

#include <windows.h>

// Makes the system folder the only place the process loads DLLs from by name, where the system can
// (Windows 8 on, or Windows 7 with its update KB2533623). Called first thing at start.
void RestrictDllSearchToSystemFolder();

// A function of a loaded module, or null where the system lacks it.
template <class Fn> Fn BoundFunction(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// A DLL of the system folder, loaded for as long as the object lives.
class SystemLibrary {
public:
    explicit SystemLibrary(const wchar_t* name);
    // A DLL that every Win32 process already has loaded (kernel32, user32, ntdll): not loaded again.
    static HMODULE Loaded(const wchar_t* name) { return GetModuleHandleW(name); }

    template <class Fn> Fn Function(const char* name) const { return BoundFunction<Fn>(module_.Get(), name); }
    explicit operator bool() const { return static_cast<bool>(module_); }

private:
    OwnedLibrary module_;
};
