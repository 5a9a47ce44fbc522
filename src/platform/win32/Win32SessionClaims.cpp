#include "platform/win32/Win32SessionClaims.h"

#include "platform/win32/Text.h"

#include <windows.h>

bool Win32SessionClaims::Claim(const std::string& name) {
    // Only the process that creates the object gets it. One that finds it (or is refused it: a mutex an
    // elevated copy made is closed to a standard one) leaves it to its maker.
    UniqueHandle mutex(CreateMutexW(nullptr, FALSE, Widen("Local\\" + name).c_str()));
    if (!mutex || GetLastError() == ERROR_ALREADY_EXISTS)
        return false;
    held_.push_back(std::move(mutex));
    return true;
}

bool Win32SessionClaims::HeldElsewhere(const std::string& name) {
    // The object lives while its maker does; one an elevated copy made is there, though closed to this one.
    const UniqueHandle mutex(OpenMutexW(SYNCHRONIZE, FALSE, Widen("Local\\" + name).c_str()));
    return mutex || GetLastError() == ERROR_ACCESS_DENIED;
}
