#include "fakes/FakeSystem.h"
#include "platform/Errors.h"
#include "settings/Registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr RegRoot HKCU = RegRoot::CurrentUser;
constexpr RegRoot HKLM = RegRoot::LocalMachine;
const std::string kKey = "Software\\Test";

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}
std::vector<std::uint8_t> Sz(const std::string& s) {
    auto b = Bytes(s);
    b.push_back(0);
    return b;
}

// The message of the registry error the call raises, or nothing when it raises none.
std::optional<std::string> ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const ERegistryException& e) {
        return e.Message();
    }
    return std::nullopt;
}

class RegistryTest : public testing::Test {
protected:
    FakeRegistry store;
    // Every test leaves its TRegistry objects out of scope: none may leave a key open.
    void TearDown() override { EXPECT_EQ(store.OpenHandles(), 0); }
};

TEST_F(RegistryTest, ReadsByTypeAndSize) {
    enum Read { Int, Bool, Str };
    struct Case {
        const char* what;
        std::uint32_t type;
        std::vector<std::uint8_t> data;
        Read read;
        std::string outcome; // the value read, or the error's message
    };
    const std::string badType = "Invalid data type for 'V'";
    const std::string noData = "Failed to get data for 'V'";
    const Case cases[] = {
        {"dword", RegType::Dword, {7, 1, 0, 0}, Int, "263"},
        {"dword all ones", RegType::Dword, {0xFF, 0xFF, 0xFF, 0xFF}, Int, "-1"},
        {"short dword", RegType::Dword, {5, 0}, Int, "5"},
        {"eight-byte dword", RegType::Dword, {1, 0, 0, 0, 0, 0, 0, 0}, Int, noData},
        {"text that fits 4 bytes", RegType::Sz, Sz("1"), Int, badType},
        {"text longer than 4 bytes", RegType::Sz, Sz("12345"), Int, noData},
        {"binary", RegType::Binary, {1, 0, 0, 0}, Int, badType},
        {"any non-zero is true", RegType::Dword, {2, 0, 0, 0}, Bool, "true"},
        {"zero is false", RegType::Dword, {0, 0, 0, 0}, Bool, "false"},
        {"text for a flag", RegType::Sz, Sz("1"), Bool, badType},
        {"text", RegType::Sz, Sz("abc"), Str, "abc"},
        {"expand text is not expanded", RegType::ExpandSz, Sz("%TEMP%\\x"), Str, "%TEMP%\\x"},
        {"ends at the first zero", RegType::Sz, Sz(std::string("ab\0cd", 5)), Str, "ab"},
        {"no closing zero", RegType::Sz, Bytes("ab"), Str, "ab"},
        {"size 0", RegType::Sz, {}, Str, ""},
        {"one zero byte", RegType::Sz, {0}, Str, ""},
        {"size 0 of another type", RegType::Dword, {}, Str, ""},
        {"dword for a text", RegType::Dword, {1, 0, 0, 0}, Str, badType},
        {"binary for a text", RegType::Binary, Bytes("x"), Str, badType},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store.Put(HKCU, kKey, "V", {c.type, c.data});
        TRegistry reg(store);
        ASSERT_TRUE(reg.OpenKey("\\" + kKey, false));
        std::string value;
        auto error = ErrorOf([&] {
            switch (c.read) {
            case Int:
                value = std::to_string(reg.ReadInteger("V"));
                break;
            case Bool:
                value = reg.ReadBool("V") ? "true" : "false";
                break;
            case Str:
                value = reg.ReadString("V");
                break;
            }
        });
        EXPECT_EQ(error.value_or(value), c.outcome);
    }
}

TEST_F(RegistryTest, ReadingAnAbsentValueOrWithoutAKeyFails) {
    store.PutDword(HKCU, kKey, "Present", 1);
    TRegistry reg(store);
    EXPECT_FALSE(reg.ValueExists("Present"));
    EXPECT_EQ(ErrorOf([&] { reg.ReadInteger("Present"); }), "Failed to get data for 'Present'");
    reg.OpenKey("\\" + kKey, false);
    EXPECT_FALSE(reg.ValueExists("Absent"));
    EXPECT_EQ(ErrorOf([&] { reg.ReadString("Absent"); }), "Failed to get data for 'Absent'");
}

TEST_F(RegistryTest, WritesTypesAndBytes) {
    struct Case {
        const char* what;
        std::function<void(TRegistry&)> write;
        RegValue stored;
    };
    const Case cases[] = {
        {"negative integer",
         [](TRegistry& r) { r.WriteInteger("V", -2); },
         {RegType::Dword, {0xFE, 0xFF, 0xFF, 0xFF}}},
        {"little-endian",
         [](TRegistry& r) { r.WriteInteger("V", 0x12345678); },
         {RegType::Dword, {0x78, 0x56, 0x34, 0x12}}},
        {"true", [](TRegistry& r) { r.WriteBool("V", true); }, {RegType::Dword, {1, 0, 0, 0}}},
        {"false", [](TRegistry& r) { r.WriteBool("V", false); }, {RegType::Dword, {0, 0, 0, 0}}},
        {"empty text", [](TRegistry& r) { r.WriteString("V", ""); }, {RegType::Sz, {0}}},
        {"text", [](TRegistry& r) { r.WriteString("V", "12"); }, {RegType::Sz, Sz("12")}},
        {"wide text",
         [](TRegistry& r) { r.WriteStringWide("V", "C:\\日本\\a.exe"); },
         {RegType::Sz, Sz("C:\\日本\\a.exe")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TRegistry reg(store);
        ASSERT_TRUE(reg.OpenKey("\\" + kKey, true));
        c.write(reg);
        const RegValue* v = store.Get(HKCU, kKey, "V");
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->type, c.stored.type);
        EXPECT_EQ(v->data, c.stored.data);
    }
}

TEST_F(RegistryTest, ARefusedWriteOrOneWithoutAKeyFails) {
    const std::function<void(TRegistry&)> writes[] = {
        [](TRegistry& r) { r.WriteBool("V", true); },
        [](TRegistry& r) { r.WriteInteger("V", 1); },
        [](TRegistry& r) { r.WriteString("V", "x"); },
        [](TRegistry& r) { r.WriteStringWide("V", "x"); },
    };
    store.Put(HKCU, kKey, "Other", {RegType::Dword, {0, 0, 0, 0}});
    store.refuseWrites.insert("V");
    for (const auto& write : writes) {
        TRegistry noKey(store);
        EXPECT_EQ(ErrorOf([&] { write(noKey); }), "Failed to set data for 'V'");
        TRegistry refused(store);
        refused.OpenKey("\\" + kKey, false);
        EXPECT_EQ(ErrorOf([&] { write(refused); }), "Failed to set data for 'V'");
    }
    EXPECT_EQ(store.Get(HKCU, kKey, "V"), nullptr);
}

TEST_F(RegistryTest, DeleteValueReportsWithoutRaising) {
    store.PutDword(HKCU, kKey, "V", 1);
    TRegistry reg(store);
    EXPECT_FALSE(reg.DeleteValue("V")); // no key open
    reg.OpenKey("\\" + kKey, false);
    EXPECT_TRUE(reg.DeleteValue("V"));
    EXPECT_FALSE(reg.DeleteValue("V"));
    EXPECT_EQ(store.Get(HKCU, kKey, "V"), nullptr);
}

TEST_F(RegistryTest, OpensKeysFromTheRootOrTheOpenKey) {
    store.keys[FakeRegistry::KeyId(HKCU, "Software")];
    store.PutDword(HKCU, kKey, "V", 1);
    TRegistry reg(store);
    EXPECT_FALSE(reg.OpenKey("\\Software\\Missing", false));
    EXPECT_FALSE(store.HasKey(HKCU, "Software\\Missing"));

    ASSERT_TRUE(reg.OpenKey("\\Software", false));
    ASSERT_TRUE(reg.OpenKey("Test", false)); // below the open key
    EXPECT_TRUE(reg.ValueExists("V"));
    EXPECT_FALSE(reg.OpenKey("\\Missing", false)); // a failed open keeps the open key
    EXPECT_TRUE(reg.ValueExists("V"));

    ASSERT_TRUE(reg.OpenKey("\\Software\\New", true));
    EXPECT_TRUE(store.HasKey(HKCU, "Software\\New"));
    EXPECT_FALSE(reg.ValueExists("V"));
    EXPECT_EQ(store.OpenHandles(), 1);
}

TEST_F(RegistryTest, ADifferentRootClosesTheOpenKey) {
    store.PutDword(HKCU, kKey, "V", 1);
    TRegistry reg(store);
    EXPECT_EQ(reg.RootKey(), HKCU);
    reg.OpenKey("\\" + kKey, false);
    reg.SetRootKey(HKCU);
    EXPECT_TRUE(reg.ValueExists("V"));
    reg.SetRootKey(HKLM);
    EXPECT_FALSE(reg.ValueExists("V"));
    EXPECT_EQ(store.OpenHandles(), 0);
    EXPECT_FALSE(reg.OpenKey("\\" + kKey, false)); // HKLM has no such key
}

TEST_F(RegistryTest, KeyExistsProbesForReadingAndLeavesTheOpenKey) {
    const std::string run = "Software\\Run";
    store.PutDword(HKLM, run, "Entry", 1);
    store.PutDword(HKLM, kKey, "V", 1);
    store.denyFullAccess.insert(FakeRegistry::KeyId(HKLM, run));
    TRegistry reg(store);
    reg.SetRootKey(HKLM);
    reg.OpenKey("\\" + kKey, false);
    EXPECT_TRUE(reg.KeyExists("\\" + run));
    EXPECT_FALSE(reg.KeyExists("\\Software\\Missing"));
    EXPECT_TRUE(reg.ValueExists("V"));
    EXPECT_EQ(store.OpenHandles(), 1);
    // Every open asks for full access: the read-only key does not open, and says it was refused.
    EXPECT_FALSE(reg.OpenKey("\\" + run, false));
    EXPECT_EQ(reg.LastError(), RegStatus::AccessDenied);
    EXPECT_FALSE(reg.ValueExists("Entry"));
    EXPECT_FALSE(reg.OpenKeyReadOnly("\\Software\\Missing"));
    EXPECT_EQ(reg.LastError(), RegStatus::Failed);
    // Opened for reading it reads, and refuses changes.
    EXPECT_TRUE(reg.OpenKeyReadOnly("\\" + run));
    EXPECT_EQ(reg.LastError(), RegStatus::Ok);
    EXPECT_TRUE(reg.ValueExists("Entry"));
    EXPECT_THROW(reg.WriteInteger("Entry", 2), ERegistryException);
    EXPECT_FALSE(reg.DeleteValue("Entry"));
}

} // namespace
