#include "TargetOptions.h"

#include <cwchar>

namespace {

bool ParseRect(const wchar_t* text, TargetOptions& options) {
    return std::swscanf(text, L"%d,%d,%d,%d", &options.x, &options.y, &options.width, &options.height) == 4 &&
           options.width > 0 && options.height > 0;
}

bool ParseChild(const wchar_t* text, TargetOptions& options) {
    ChildRect child{};
    if (std::swscanf(text, L"%d,%d,%d,%d", &child.x, &child.y, &child.width, &child.height) != 4 ||
        child.width <= 0 || child.height <= 0)
        return false;
    options.children.push_back(child);
    return true;
}

bool ParseMove(const wchar_t* text, TargetOptions& options) {
    return std::swscanf(text, L"%d,%d,%d", &options.moveAfter, &options.moveByX, &options.moveByY) == 3 &&
           options.moveAfter > 0;
}

bool ParseCount(const wchar_t* text, int& count) {
    return std::swscanf(text, L"%d", &count) == 1 && count > 0;
}

bool ParseSeconds(const wchar_t* text, double& seconds) {
    wchar_t* end = nullptr;
    seconds = std::wcstod(text, &end);
    return end != text && *end == L'\0' && seconds >= 0;
}

bool ParseFunctionKey(const wchar_t* text, unsigned& virtualKey) {
    unsigned number = 0;
    wchar_t rest = L'\0';
    if (std::swscanf(text, L"F%u%lc", &number, &rest) != 1 || number < 1 || number > 12)
        return false;
    virtualKey = 0x70 + number - 1; // VK_F1 ... VK_F12
    return true;
}

} // namespace

bool ParseTargetOptions(int argc, wchar_t** argv, TargetOptions& options, std::wstring& error) {
    for (int i = 1; i < argc; ++i) {
        const std::wstring name = argv[i];
        if (name == L"--popup") {
            options.popup = true;
            continue;
        }
        if (name == L"--foreground") {
            options.foreground = true;
            continue;
        }
        if (name == L"--per-monitor-aware") {
            options.perMonitorAware = true;
            continue;
        }
        if (name == L"--dblclks") {
            options.doubleClicks = true;
            continue;
        }
        if (name == L"--log-keys") {
            options.logKeys = true;
            continue;
        }
        if (i + 1 >= argc) {
            error = L"missing value after " + name;
            return false;
        }
        const wchar_t* value = argv[++i];
        bool ok = true;
        if (name == L"--log") {
            options.logPath = value;
        } else if (name == L"--title") {
            options.title = value;
        } else if (name == L"--rect") {
            ok = ParseRect(value, options);
        } else if (name == L"--hang-after") {
            ok = ParseSeconds(value, options.hangAfterSeconds);
        } else if (name == L"--hang-on") {
            options.hangOnPath = value;
        } else if (name == L"--hold-hotkey") {
            ok = ParseFunctionKey(value, options.holdHotKey);
        } else if (name == L"--load-library") {
            options.loadLibrary = value;
        } else if (name == L"--child") {
            ok = ParseChild(value, options);
        } else if (name == L"--move-after") {
            ok = ParseMove(value, options);
        } else if (name == L"--minimize-after") {
            ok = ParseCount(value, options.minimizeAfter);
        } else if (name == L"--exit-after") {
            ok = ParseCount(value, options.exitAfter);
        } else {
            error = L"unknown option " + name;
            return false;
        }
        if (!ok) {
            error = L"bad value for " + name + L": " + value;
            return false;
        }
    }
    if (options.logPath.empty()) {
        error = L"--log PATH is required";
        return false;
    }
    return true;
}
