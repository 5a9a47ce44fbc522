#pragma once
// The system registry, raw: keys under a root, values with a type and bytes. Names and texts are UTF-8
// here; on Windows they are stored through the ANSI functions, so a text's stored size is that of its
// code-page form.
#include <cstdint>
#include <string>
#include <vector>

enum class RegRoot : std::uint32_t {
    CurrentUser = 0x80000001,
    LocalMachine = 0x80000002,
};

namespace RegType {
constexpr std::uint32_t None = 0;
constexpr std::uint32_t Sz = 1;
constexpr std::uint32_t ExpandSz = 2;
constexpr std::uint32_t Binary = 3;
constexpr std::uint32_t Dword = 4;
} // namespace RegType

namespace RegAccess {
constexpr std::uint32_t AllAccess = 0xF003F;
// KEY_READ: what reading values needs, granted where writing is refused.
constexpr std::uint32_t Read = 0x20019;
// The rights that change a key: KEY_SET_VALUE, KEY_CREATE_SUB_KEY, KEY_CREATE_LINK, DELETE, WRITE_DAC,
// WRITE_OWNER.
constexpr std::uint32_t Write = 0x0002 | 0x0004 | 0x0020 | 0x10000 | 0x40000 | 0x80000;
// READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS
constexpr std::uint32_t Probe = 0x20000 | 0x0001 | 0x0008;
} // namespace RegAccess

enum class RegKey : std::uintptr_t { None = 0 };

// Why a key did not open: a refusal of the rights asked for (a standard user asking to change a
// machine-wide key) apart from everything else.
enum class RegStatus { Ok, AccessDenied, Failed };

struct RegOpened {
    RegKey key = RegKey::None;
    RegStatus status = RegStatus::Failed;
};

struct RegValue {
    std::uint32_t type = RegType::None;
    std::vector<std::uint8_t> data;
};

class IRegistryStore {
public:
    virtual ~IRegistryStore() = default;
    // Path relative to the root, without a leading backslash. Key None when it cannot be opened.
    [[nodiscard]] virtual RegOpened OpenKey(RegRoot root, const std::string& path, std::uint32_t access) = 0;
    // Opens, creating the key (non-volatile) when missing.
    [[nodiscard]] virtual RegOpened CreateKey(RegRoot root, const std::string& path,
                                              std::uint32_t access) = 0;
    virtual void CloseKey(RegKey key) = 0;
    // False when the value does not exist or cannot be read.
    virtual bool QueryValue(RegKey key, const std::string& name, RegValue& value) = 0;
    // False when the system refuses the write.
    virtual bool SetValue(RegKey key, const std::string& name, const RegValue& value) = 0;
    // A REG_SZ read through the wide functions, in UTF-8 up to its first zero: false when the value does
    // not exist, cannot be read or has another type.
    virtual bool QueryWideStringValue(RegKey key, const std::string& name, std::string& utf8Text) = 0;
    // A REG_SZ written through the wide functions: text in UTF-8, kept whole whatever the code page.
    virtual bool SetWideStringValue(RegKey key, const std::string& name, const std::string& utf8Text) = 0;
    virtual bool DeleteValue(RegKey key, const std::string& name) = 0;
    // Deletes a key that has no subkeys, with its values. False when it is missing or refused.
    virtual bool DeleteKey(RegRoot root, const std::string& path) = 0;
};
