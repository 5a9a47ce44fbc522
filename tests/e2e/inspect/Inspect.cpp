// Prints what a test cannot read off a screenshot: each top-level window with a given title, where its
// client area lies, whether the taskbar shows a button for it, and every window inside it with its
// class, state and text.
//   tapwick_inspect.exe TITLE
// One line per window, in UTF-8, rectangles in screen pixels as X,Y,WxH:
//   WINDOW rect=... client=... visible=N style=0xHHHHHHHH taskbar=N active=N text=TITLE
//   CHILD class=NAME rect=... visible=N enabled=N [checked=N] [hotkey=0xHHHH] [icon=N] text=TEXT
// icon= tells whether an icon static (a message box's, say) holds an icon; active= whether the window is
// the active one of its program.
// Line breaks inside a text print as \r and \n. The exit status is 1 when no window has that title.
//   tapwick_inspect.exe --taskbar close|minimize|restore TITLE
// Does to the taskbar button titled TITLE what the taskbar does: Close in its menu, or a click on it
// while its program is in front (minimize) or minimized (restore), each a WM_SYSCOMMAND to the window
// the button stands for. The exit status is 1 when the taskbar has no such button.
//   tapwick_inspect.exe --resources TITLE
// What the process of the window titled TITLE holds: handles, GDI and USER objects, private bytes
// (ProcessResources.h).
//   tapwick_inspect.exe --fit FACE POINTS[b] TITLE
// How wide each control's text needs it to be in that font (TextFit.h).
#include "ConsoleOutput.h"
#include "ProcessResources.h"
#include "TextFit.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>

namespace {

constexpr UINT kAnswerMs = 1000; // a window that does not answer in time shows no text

std::wstring Format(const wchar_t* format, long a, long b, long c, long d) {
    wchar_t buffer[64];
    std::swprintf(buffer, 64, format, a, b, c, d);
    return buffer;
}

std::wstring RectText(const RECT& r) {
    return Format(L"%ld,%ld,%ldx%ld", r.left, r.top, r.right - r.left, r.bottom - r.top);
}

bool Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR& result) {
    return SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerMs, &result) != 0;
}

// WM_GETTEXT reaches into the control, so an edit shows what it holds now.
std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!Ask(window, WM_GETTEXTLENGTH, 0, 0, length))
        return L"";
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!Ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), copied))
        return L"";
    text.resize(copied);
    std::wstring escaped;
    for (wchar_t c : text)
        escaped += c == L'\r' ? L"\\r" : c == L'\n' ? L"\\n" : std::wstring(1, c);
    return escaped;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[128] = L"";
    GetClassNameW(window, name, 128);
    return name;
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
    RECT rect;
    GetWindowRect(child, &rect);
    const std::wstring className = ClassOf(child);
    std::wstring line = L"CHILD class=" + className + L" rect=" + RectText(rect) + L" visible=" +
                        std::to_wstring(IsWindowVisible(child) ? 1 : 0) + L" enabled=" +
                        std::to_wstring(IsWindowEnabled(child) ? 1 : 0);
    DWORD_PTR value = 0;
    if (lstrcmpiW(className.c_str(), L"Button") == 0 && Ask(child, BM_GETCHECK, 0, 0, value))
        line += L" checked=" + std::to_wstring(value);
    if (lstrcmpiW(className.c_str(), HOTKEY_CLASSW) == 0 && Ask(child, HKM_GETHOTKEY, 0, 0, value))
        line += Format(L" hotkey=0x%04lx", static_cast<long>(value & 0xFFFF), 0, 0, 0);
    const bool iconStatic = (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
    if (lstrcmpiW(className.c_str(), L"Static") == 0 && iconStatic && Ask(child, STM_GETICON, 0, 0, value))
        line += value != 0 ? L" icon=1" : L" icon=0";
    PrintLine(line + L" text=" + TextOf(child));
    return TRUE;
}

// The taskbar's rule: a button for each visible window that is unowned or asks for one, unless it is a
// tool window.
bool HasTaskbarButton(HWND window) {
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    return IsWindowVisible(window) && !(exStyle & WS_EX_TOOLWINDOW) &&
           ((exStyle & WS_EX_APPWINDOW) || !GetWindow(window, GW_OWNER));
}

std::wstring TitleOf(HWND window) {
    wchar_t title[256] = L"";
    GetWindowTextW(window, title, 256);
    return title;
}

struct Search {
    std::wstring title;
    int found = 0;
    WPARAM command = 0; // for the taskbar's commands
};

BOOL CALLBACK CommandIfTaskbarButton(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<Search*>(param);
    if (search.title == TitleOf(window) && HasTaskbarButton(window)) {
        ++search.found;
        PostMessageW(window, WM_SYSCOMMAND, search.command, 0);
    }
    return TRUE;
}

// The WM_SYSCOMMAND of a taskbar action, 0 for none.
WPARAM TaskbarCommand(const std::wstring& name) {
    return name == L"close"      ? SC_CLOSE
           : name == L"minimize" ? SC_MINIMIZE
           : name == L"restore"  ? SC_RESTORE
                                 : 0;
}

// The window is the active one of the thread that made it (another program's thread, read from outside).
bool IsActive(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndActive == window;
}

BOOL CALLBACK PrintIfTitled(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<Search*>(param);
    const std::wstring title = TitleOf(window);
    if (search.title != title)
        return TRUE;
    ++search.found;
    RECT rect;
    RECT client;
    GetWindowRect(window, &rect);
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    PrintLine(L"WINDOW rect=" + RectText(rect) + L" client=" + RectText(client) + L" visible=" +
              std::to_wstring(IsWindowVisible(window) ? 1 : 0) +
              Format(L" style=0x%08lx", static_cast<long>(GetWindowLongW(window, GWL_STYLE)), 0, 0, 0) +
              L" taskbar=" + std::to_wstring(HasTaskbarButton(window) ? 1 : 0) + L" active=" +
              std::to_wstring(IsActive(window) ? 1 : 0) + L" text=" + title);
    EnumChildWindows(window, PrintChild, 0);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && std::wstring(argv[1]) == L"--resources")
        return PrintProcessResources(argv[2]);
    if (argc == 5 && std::wstring(argv[1]) == L"--fit") {
        const std::wstring size = argv[3];
        return PrintTextFit(argv[2], _wtoi(size.c_str()), size.back() == L'b', argv[4]);
    }
    const bool taskbar = argc == 4 && std::wstring(argv[1]) == L"--taskbar";
    Search search{argv[argc - 1], 0, taskbar ? TaskbarCommand(argv[2]) : 0};
    if (argc != 2 && !(taskbar && search.command != 0)) {
        std::fputs("usage: tapwick_inspect.exe [--taskbar close|minimize|restore] TITLE\n"
                   "       tapwick_inspect.exe --resources TITLE\n"
                   "       tapwick_inspect.exe --fit FACE POINTS[b] TITLE\n",
                   stderr);
        return 2;
    }
    EnumWindows(taskbar ? CommandIfTaskbarButton : PrintIfTitled, reinterpret_cast<LPARAM>(&search));
    return search.found > 0 ? 0 : 1;
}
