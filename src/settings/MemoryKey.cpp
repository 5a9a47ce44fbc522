#include "settings/MemoryKey.h"

bool MemoryKey::QueryValue(RegKey, const std::string& name, RegValue& value) {
    const auto found = values.find(name);
    if (found == values.end())
        return false;
    value = found->second;
    return true;
}

bool MemoryKey::SetValue(RegKey, const std::string& name, const RegValue& value) {
    values[name] = value;
    return true;
}

bool MemoryKey::QueryWideStringValue(RegKey, const std::string& name, std::string& utf8Text) {
    const auto found = values.find(name);
    if (found == values.end() || found->second.type != RegType::Sz)
        return false;
    const auto& data = found->second.data;
    utf8Text.assign(data.begin(), data.end());
    utf8Text.resize(utf8Text.find('\0') == std::string::npos ? utf8Text.size() : utf8Text.find('\0'));
    return true;
}

bool MemoryKey::SetWideStringValue(RegKey, const std::string& name, const std::string& utf8Text) {
    RegValue value{RegType::Sz, {utf8Text.begin(), utf8Text.end()}};
    value.data.push_back(0);
    values[name] = std::move(value);
    return true;
}

bool MemoryKey::DeleteValue(RegKey, const std::string& name) {
    return values.erase(name) > 0;
}

bool MemoryKey::DeleteKey(RegRoot, const std::string&) {
    values.clear();
    return true;
}
