#pragma once
// The registry through the ANSI functions, whose byte sizes the stored options follow. Key paths, value
// names and the texts of REG_SZ and REG_EXPAND_SZ values cross this class in UTF-8 and are stored in the
// system's code page.
#include "platform/RegistryStore.h"
#include "platform/win32/Handles.h"

#include <windows.h>

#include <map>

class Win32Registry : public IRegistryStore {
public:
    RegOpened OpenKey(RegRoot root, const std::string& path, std::uint32_t access) override;
    RegOpened CreateKey(RegRoot root, const std::string& path, std::uint32_t access) override;
    void CloseKey(RegKey key) override;
    bool QueryValue(RegKey key, const std::string& name, RegValue& value) override;
    bool SetValue(RegKey key, const std::string& name, const RegValue& value) override;
    bool QueryWideStringValue(RegKey key, const std::string& name, std::string& utf8Text) override;
    bool SetWideStringValue(RegKey key, const std::string& name, const std::string& utf8Text) override;
    bool DeleteValue(RegKey key, const std::string& name) override;
    bool DeleteKey(RegRoot root, const std::string& path) override;

private:
    RegOpened Adopt(LSTATUS status, HKEY key);
    // The system key behind a handle this object gave out and has not closed, else null.
    HKEY Find(RegKey key) const;

    // Every key opened here and not yet closed, by the handle given out for it; closed at the latest
    // with this object.
    std::map<RegKey, UniqueRegKey> open_;
};
