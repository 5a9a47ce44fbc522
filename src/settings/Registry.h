#pragma once
// TRegistry: one open key under a root, typed reads and writes of its values, and the registry error
// texts. It closes its key when it goes out of scope.
#include "platform/Errors.h"
#include "platform/RegistryStore.h"

#include <cstdint>
#include <optional>
#include <string>

// The error of a value that is not of the kind its option is kept as.
[[nodiscard]] ERegistryException InvalidDataType(const std::string& name);

class TRegistry {
public:
    // Root HKEY_CURRENT_USER, no key open.
    explicit TRegistry(IRegistryStore& store) : store_(store) {}
    ~TRegistry() { CloseKey(); }
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    RegRoot RootKey() const { return root_; }
    // A different root closes the open key; the root already set changes nothing.
    void SetRootKey(RegRoot root);

    // A path that begins with a backslash is taken from the root, any other from the open key (or from
    // the root when none is open). With create, a missing key is created. On success the key becomes the
    // open key; on failure the open key stays as it was.
    // Every open asks for full access.
    bool OpenKey(const std::string& path, bool create);
    // Opens for reading only, which the system grants where it refuses changes.
    bool OpenKeyReadOnly(const std::string& path);
    // Why the last open failed; Ok after one that succeeded.
    RegStatus LastError() const { return lastError_; }
    void CloseKey();

    // False when no key is open.
    bool ValueExists(const std::string& name);
    // Whether the key opens for reading; the open key does not change.
    bool KeyExists(const std::string& path);

    bool ReadBool(const std::string& name);
    // At most 4 bytes, REG_DWORD only.
    std::int32_t ReadInteger(const std::string& name);
    // Size 0 reads as empty; otherwise REG_SZ or REG_EXPAND_SZ (unexpanded), up to the first zero byte.
    std::string ReadString(const std::string& name);
    // A REG_SZ read through the wide registry functions, whole whatever the code page; nullopt when the
    // value is missing or has another type. Raises nothing.
    std::optional<std::string> ReadStringWide(const std::string& name);

    void WriteBool(const std::string& name, bool value);
    void WriteInteger(const std::string& name, std::int32_t value);
    // REG_SZ: the text's bytes and one zero byte, through the code-page registry functions.
    void WriteString(const std::string& name, const std::string& text);
    // REG_SZ through the wide registry functions: a UTF-8 text kept whole, whatever the code page.
    void WriteStringWide(const std::string& name, const std::string& utf8Text);
    bool DeleteValue(const std::string& name);
    // Deletes a key without subkeys (the path as OpenKey takes it); false when missing or refused.
    bool DeleteKey(const std::string& path);

private:
    bool HasOpenKey() const { return key_ != RegKey::None; }
    bool Open(const std::string& path, bool create, std::uint32_t access);
    std::string PathFromRoot(const std::string& path) const;
    RegValue Read(const std::string& name);
    void CheckWritten(const std::string& name, bool written) const;

    IRegistryStore& store_;
    RegRoot root_ = RegRoot::CurrentUser;
    RegKey key_ = RegKey::None;
    std::string keyPath_; // of the open key, from the root
    RegStatus lastError_ = RegStatus::Ok;
};
