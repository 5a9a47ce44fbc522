#include "settings/Registry.h"

#include "platform/Errors.h"

#include <algorithm>

namespace {
[[noreturn]] void Fail(const char* pattern, const std::string& name) {
    throw ERegistryException(WithArgument(pattern, name));
}
constexpr const char* kGetFailed = "Failed to get data for '%s'";
constexpr const char* kSetFailed = "Failed to set data for '%s'";
} // namespace

ERegistryException InvalidDataType(const std::string& name) {
    return ERegistryException(WithArgument("Invalid data type for '%s'", name));
}

void TRegistry::SetRootKey(RegRoot root) {
    if (root == root_)
        return;
    CloseKey();
    root_ = root;
}

std::string TRegistry::PathFromRoot(const std::string& path) const {
    if (!path.empty() && path.front() == '\\')
        return path.substr(1);
    if (HasOpenKey() && !keyPath_.empty())
        return keyPath_ + "\\" + path;
    return path;
}

bool TRegistry::OpenKey(const std::string& path, bool create) {
    return Open(path, create, RegAccess::AllAccess);
}

bool TRegistry::OpenKeyReadOnly(const std::string& path) {
    return Open(path, false, RegAccess::Read);
}

bool TRegistry::Open(const std::string& path, bool create, std::uint32_t access) {
    const std::string fromRoot = PathFromRoot(path);
    const RegOpened opened =
        create ? store_.CreateKey(root_, fromRoot, access) : store_.OpenKey(root_, fromRoot, access);
    lastError_ = opened.status;
    if (opened.key == RegKey::None)
        return false;
    CloseKey();
    key_ = opened.key;
    keyPath_ = fromRoot;
    return true;
}

void TRegistry::CloseKey() {
    if (!HasOpenKey())
        return;
    store_.CloseKey(key_);
    key_ = RegKey::None;
    keyPath_.clear();
}

bool TRegistry::ValueExists(const std::string& name) {
    RegValue value;
    return HasOpenKey() && store_.QueryValue(key_, name, value);
}

bool TRegistry::KeyExists(const std::string& path) {
    const RegKey probe = store_.OpenKey(root_, PathFromRoot(path), RegAccess::Probe).key;
    if (probe == RegKey::None)
        return false;
    store_.CloseKey(probe);
    return true;
}

RegValue TRegistry::Read(const std::string& name) {
    RegValue value;
    if (!HasOpenKey() || !store_.QueryValue(key_, name, value))
        Fail(kGetFailed, name);
    return value;
}

bool TRegistry::ReadBool(const std::string& name) {
    return ReadInteger(name) != 0;
}

std::int32_t TRegistry::ReadInteger(const std::string& name) {
    const RegValue value = Read(name);
    if (value.data.size() > 4)
        Fail(kGetFailed, name);
    if (value.type != RegType::Dword)
        throw InvalidDataType(name);
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < value.data.size(); ++i)
        number |= static_cast<std::uint32_t>(value.data[i]) << (8 * i);
    return static_cast<std::int32_t>(number);
}

std::string TRegistry::ReadString(const std::string& name) {
    const RegValue value = Read(name);
    if (value.data.empty())
        return {};
    if (value.type != RegType::Sz && value.type != RegType::ExpandSz)
        throw InvalidDataType(name);
    const auto end = std::find(value.data.begin(), value.data.end(), std::uint8_t{0});
    return std::string(value.data.begin(), end);
}

std::optional<std::string> TRegistry::ReadStringWide(const std::string& name) {
    std::string text;
    if (!HasOpenKey() || !store_.QueryWideStringValue(key_, name, text))
        return std::nullopt;
    return text;
}

void TRegistry::CheckWritten(const std::string& name, bool written) const {
    if (!written)
        Fail(kSetFailed, name);
}

void TRegistry::WriteBool(const std::string& name, bool value) {
    WriteInteger(name, value ? 1 : 0);
}

void TRegistry::WriteInteger(const std::string& name, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    const RegValue data{RegType::Dword,
                        {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                         static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)}};
    CheckWritten(name, HasOpenKey() && store_.SetValue(key_, name, data));
}

void TRegistry::WriteString(const std::string& name, const std::string& text) {
    RegValue data{RegType::Sz, std::vector<std::uint8_t>(text.begin(), text.end())};
    data.data.push_back(0);
    CheckWritten(name, HasOpenKey() && store_.SetValue(key_, name, data));
}

void TRegistry::WriteStringWide(const std::string& name, const std::string& utf8Text) {
    CheckWritten(name, HasOpenKey() && store_.SetWideStringValue(key_, name, utf8Text));
}

bool TRegistry::DeleteValue(const std::string& name) {
    return HasOpenKey() && store_.DeleteValue(key_, name);
}

bool TRegistry::DeleteKey(const std::string& path) {
    return store_.DeleteKey(root_, PathFromRoot(path));
}
