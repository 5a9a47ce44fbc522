#include "platform/win32/Text.h"

#include <windows.h>

static std::wstring ToWide(const std::string& text, UINT codePage) {
    if (text.empty())
        return {};
    const int n = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

static std::string FromWide(const std::wstring& text, UINT codePage) {
    if (text.empty())
        return {};
    const int n = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr,
                        nullptr);
    return out;
}

std::wstring Widen(const std::string& utf8) {
    return ToWide(utf8, CP_UTF8);
}
std::string Narrow(const std::wstring& wide) {
    return FromWide(wide, CP_UTF8);
}
std::string Utf8ToAnsi(const std::string& utf8) {
    return FromWide(Widen(utf8), CP_ACP);
}
std::string AnsiToUtf8(const std::string& ansi) {
    return Narrow(ToWide(ansi, CP_ACP));
}
