#pragma once
// One registry key kept in memory, whatever path it is opened by: a profile on its way between a file
// and the option controls, read and written by the same code as a stored one.
#include "platform/RegistryStore.h"

#include <map>
#include <string>

class MemoryKey : public IRegistryStore {
public:
    // The values by name, as written (names are compared as written).
    std::map<std::string, RegValue> values;

    RegOpened OpenKey(RegRoot, const std::string&, std::uint32_t) override { return {kKey, RegStatus::Ok}; }
    RegOpened CreateKey(RegRoot, const std::string&, std::uint32_t) override { return {kKey, RegStatus::Ok}; }
    void CloseKey(RegKey) override {}
    bool QueryValue(RegKey key, const std::string& name, RegValue& value) override;
    bool SetValue(RegKey key, const std::string& name, const RegValue& value) override;
    bool QueryWideStringValue(RegKey key, const std::string& name, std::string& utf8Text) override;
    bool SetWideStringValue(RegKey key, const std::string& name, const std::string& utf8Text) override;
    bool DeleteValue(RegKey key, const std::string& name) override;
    bool DeleteKey(RegRoot, const std::string&) override;

private:
    static constexpr RegKey kKey = static_cast<RegKey>(1);
};
