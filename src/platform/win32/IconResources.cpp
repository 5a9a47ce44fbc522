#include "platform/win32/IconResources.h"

const wchar_t* IconResourceName(IconResource icon) {
    switch (icon) {
    case IconResource::LeftRun:
        return L"ICONMLEFT";
    case IconResource::RightRun:
        return L"ICONMRIGHT";
    case IconResource::MiddleRun:
        return L"ICONMMIDDLE";
    case IconResource::KeyRun:
        return L"ICONKEY";
    case IconResource::Idle:
        break;
    }
    return L"MAINICON";
}
