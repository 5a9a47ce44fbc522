#include "platform/win32/KeyboardLayout.h"

#include "platform/win32/Text.h"

#include <windows.h>

std::string LayoutCharacter(std::uint8_t code) {
    // The top bit marks a dead key (an accent that waits for its letter): the accent is what it types.
    const UINT character = MapVirtualKeyW(code, MAPVK_VK_TO_CHAR) & 0x7FFFFFFF;
    if (character == 0)
        return {};
    return Narrow(std::wstring(1, static_cast<wchar_t>(character)));
}
