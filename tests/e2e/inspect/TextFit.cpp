#include "TextFit.h"

// GetDpiForWindow, of Windows 10: the tests run under Wine, which has it.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#include "ConsoleOutput.h"

#include <windows.h>

namespace {

struct Measure {
    std::wstring face;
    int points;
    bool bold;
    int found = 0;
};

std::wstring KindOf(HWND control) {
    wchar_t name[64] = L"";
    GetClassNameW(control, name, 64);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    if (lstrcmpiW(name, L"Static") == 0)
        return (style & SS_TYPEMASK) == SS_ICON ? L"other" : L"label";
    if (lstrcmpiW(name, L"Button") != 0)
        return L"other";
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
        return L"check";
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return L"radio";
    case BS_GROUPBOX:
        return L"group";
    case BS_OWNERDRAW:
        return L"owner";
    default:
        return L"other";
    }
}

std::wstring TextOf(HWND control) {
    wchar_t text[512] = L"";
    GetWindowTextW(control, text, 512);
    return text;
}

// What the system draws beside the text: a check box or radio glyph 12 pixels at 96 DPI plus one, then
// half a digit's width; a frame's caption 7 pixels in from either side; a push button's 2-pixel frame.
int Beside(const std::wstring& kind, HDC dc, UINT dpi) {
    if (kind == L"check" || kind == L"radio") {
        INT digit = 0;
        GetCharWidth32W(dc, L'0', L'0', &digit);
        return static_cast<int>(12 * dpi / 96 + 1) + digit / 2;
    }
    if (kind == L"group")
        return 2 * 7;
    if (kind == L"owner")
        return 2 * 2;
    return 0;
}

BOOL CALLBACK PrintFit(HWND control, LPARAM param) {
    const auto& measure = *reinterpret_cast<const Measure*>(param);
    const std::wstring kind = KindOf(control);
    const std::wstring text = TextOf(control);
    const UINT dpi = GetDpiForWindow(control);
    HDC dc = GetDC(nullptr);
    HFONT font = CreateFontW(-MulDiv(measure.points, static_cast<int>(dpi), 72), 0, 0, 0,
                             measure.bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                             DEFAULT_QUALITY, 0, measure.face.c_str());
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    const int need = kind == L"other" ? 0 : static_cast<int>(extent.cx) + Beside(kind, dc, dpi);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);

    RECT rect{};
    GetWindowRect(control, &rect);
    PrintLine(L"FIT kind=" + kind + L" rect=" + std::to_wstring(rect.right - rect.left) + L"x" +
              std::to_wstring(rect.bottom - rect.top) + L" need=" + std::to_wstring(need) + L" high=" +
              std::to_wstring(extent.cy) + L" text=" + text);
    return TRUE;
}

} // namespace

int PrintTextFit(const std::wstring& face, int points, bool bold, const std::wstring& title) {
    Measure measure{face, points, bold};
    for (HWND window = FindWindowExW(nullptr, nullptr, nullptr, title.c_str()); window;
         window = FindWindowExW(nullptr, window, nullptr, title.c_str())) {
        ++measure.found;
        EnumChildWindows(window, PrintFit, reinterpret_cast<LPARAM>(&measure));
    }
    return measure.found > 0 ? 0 : 1;
}
