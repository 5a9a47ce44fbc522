// Prints the version block and the manifest of an executable, read from the file without running it, so
// a 32-bit exe reads as well as a 64-bit one:
//   tapwick_resources.exe PATH
// One line each, in UTF-8:
//   FIXED file=A.B.C.D product=A.B.C.D
//   TRANSLATION lang=0xLLLL codepage=N                 one per language of the string tables
//   STRING lang=0xLLLL codepage=N NAME=VALUE          the usual names that the table holds
//   MANIFEST LINE                                     each line of the manifest resource 1
// The exit status is 1 when the file has no version block or no manifest.
#include "ConsoleOutput.h"

#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kStringNames[] = {
    L"CompanyName",     L"FileDescription",  L"FileVersion", L"InternalName",   L"LegalCopyright",
    L"LegalTrademarks", L"OriginalFilename", L"ProductName", L"ProductVersion", L"Comments"};

std::wstring VersionText(DWORD high, DWORD low) {
    wchar_t text[64];
    std::swprintf(text, 64, L"%u.%u.%u.%u", HIWORD(high), LOWORD(high), HIWORD(low), LOWORD(low));
    return text;
}

std::wstring LanguageText(WORD language, WORD codePage) {
    wchar_t text[64];
    std::swprintf(text, 64, L"lang=0x%04x codepage=%u", language, codePage);
    return text;
}

bool PrintVersionBlock(const wchar_t* path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    if (size == 0)
        return false;
    std::vector<BYTE> block(size);
    if (!GetFileVersionInfoW(path, 0, size, block.data()))
        return false;

    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(block.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        PrintLine(L"FIXED file=" + VersionText(fixed->dwFileVersionMS, fixed->dwFileVersionLS) +
                  L" product=" + VersionText(fixed->dwProductVersionMS, fixed->dwProductVersionLS));
    }
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length))
        return true;
    const auto* pairs = static_cast<const WORD*>(value);
    for (UINT i = 0; i + 1 < length / sizeof(WORD); i += 2) {
        const std::wstring language = LanguageText(pairs[i], pairs[i + 1]);
        PrintLine(L"TRANSLATION " + language);
        wchar_t table[32];
        std::swprintf(table, 32, L"\\StringFileInfo\\%04x%04x\\", pairs[i], pairs[i + 1]);
        for (const wchar_t* name : kStringNames) {
            void* text = nullptr;
            UINT characters = 0;
            if (VerQueryValueW(block.data(), (std::wstring(table) + name).c_str(), &text, &characters))
                PrintLine(L"STRING " + language + L" " + name + L"=" + static_cast<const wchar_t*>(text));
        }
    }
    return true;
}

bool PrintManifest(const wchar_t* path) {
    const std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)> module(
        LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE), &FreeLibrary);
    if (!module)
        return false;
    HRSRC resource = FindResourceW(module.get(), MAKEINTRESOURCEW(1), RT_MANIFEST);
    HGLOBAL loaded = resource ? LoadResource(module.get(), resource) : nullptr;
    const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (bytes == nullptr)
        return false;
    std::string text(bytes, SizeofResource(module.get(), resource));
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        PrintBytes("MANIFEST " + line + '\n');
        start = end + 1;
    }
    return true;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: tapwick_resources.exe PATH\n", stderr);
        return 2;
    }
    const bool version = PrintVersionBlock(argv[1]);
    const bool manifest = PrintManifest(argv[1]);
    return version && manifest ? 0 : 1;
}
