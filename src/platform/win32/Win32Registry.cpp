#include "platform/win32/Win32Registry.h"

#include "platform/RegistryText.h"
#include "platform/win32/Text.h"

#include <windows.h>

namespace {

HKEY RootKey(RegRoot root) {
    return root == RegRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

bool IsText(std::uint32_t type) {
    return type == RegType::Sz || type == RegType::ExpandSz;
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}
std::string Chars(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace

RegOpened Win32Registry::Adopt(LSTATUS status, HKEY key) {
    if (status != ERROR_SUCCESS)
        return {RegKey::None, status == ERROR_ACCESS_DENIED ? RegStatus::AccessDenied : RegStatus::Failed};
    UniqueRegKey owner(key);
    const auto handle = static_cast<RegKey>(reinterpret_cast<std::uintptr_t>(key));
    open_.emplace(handle, std::move(owner));
    return {handle, RegStatus::Ok};
}

HKEY Win32Registry::Find(RegKey key) const {
    const auto it = open_.find(key);
    return it == open_.end() ? nullptr : it->second.Get();
}

RegOpened Win32Registry::OpenKey(RegRoot root, const std::string& path, std::uint32_t access) {
    HKEY hkey = nullptr;
    const LSTATUS status = RegOpenKeyExA(RootKey(root), Utf8ToAnsi(path).c_str(), 0, access, &hkey);
    return Adopt(status, hkey);
}

RegOpened Win32Registry::CreateKey(RegRoot root, const std::string& path, std::uint32_t access) {
    HKEY hkey = nullptr;
    const LSTATUS status = RegCreateKeyExA(RootKey(root), Utf8ToAnsi(path).c_str(), 0, nullptr,
                                           REG_OPTION_NON_VOLATILE, access, nullptr, &hkey, nullptr);
    return Adopt(status, hkey);
}

void Win32Registry::CloseKey(RegKey key) {
    open_.erase(key);
}

bool Win32Registry::QueryValue(RegKey key, const std::string& name, RegValue& value) {
    const HKEY hkey = Find(key);
    if (!hkey)
        return false;
    const std::string ansiName = Utf8ToAnsi(name);
    DWORD type = 0;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExA(hkey, ansiName.c_str(), nullptr, &type, nullptr, &size);
    std::vector<std::uint8_t> data;
    // The value may grow between asking its size and reading it.
    while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        data.resize(size);
        status = RegQueryValueExA(hkey, ansiName.c_str(), nullptr, &type, data.data(), &size);
        if (status == ERROR_SUCCESS) {
            data.resize(size);
            value.type = type;
            value.data = IsText(type) ? Bytes(AnsiToUtf8(Chars(data))) : std::move(data);
            return true;
        }
    }
    return false;
}

bool Win32Registry::SetValue(RegKey key, const std::string& name, const RegValue& value) {
    const HKEY hkey = Find(key);
    if (!hkey)
        return false;
    const std::vector<std::uint8_t> data =
        IsText(value.type) ? Bytes(Utf8ToAnsi(Chars(value.data))) : value.data;
    return RegSetValueExA(hkey, Utf8ToAnsi(name).c_str(), 0, value.type, data.data(),
                          static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
}

bool Win32Registry::QueryWideStringValue(RegKey key, const std::string& name, std::string& utf8Text) {
    const HKEY hkey = Find(key);
    if (!hkey)
        return false;
    const std::wstring wideName = Widen(name);
    DWORD type = 0;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(hkey, wideName.c_str(), nullptr, &type, nullptr, &size);
    std::vector<std::uint8_t> data;
    // The value may grow between asking its size and reading it.
    while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        data.resize(size);
        status = RegQueryValueExW(hkey, wideName.c_str(), nullptr, &type, data.data(), &size);
        if (status == ERROR_SUCCESS) {
            if (type != REG_SZ)
                return false;
            data.resize(size);
            const std::u16string text = WideRegistryText(data);
            utf8Text = Narrow(std::wstring(text.begin(), text.end()));
            return true;
        }
    }
    return false;
}

bool Win32Registry::SetWideStringValue(RegKey key, const std::string& name, const std::string& utf8Text) {
    const HKEY hkey = Find(key);
    if (!hkey)
        return false;
    const std::wstring text = Widen(utf8Text);
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(hkey, Widen(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          size) == ERROR_SUCCESS;
}

bool Win32Registry::DeleteValue(RegKey key, const std::string& name) {
    const HKEY hkey = Find(key);
    return hkey && RegDeleteValueA(hkey, Utf8ToAnsi(name).c_str()) == ERROR_SUCCESS;
}

bool Win32Registry::DeleteKey(RegRoot root, const std::string& path) {
    return RegDeleteKeyA(RootKey(root), Utf8ToAnsi(path).c_str()) == ERROR_SUCCESS;
}
