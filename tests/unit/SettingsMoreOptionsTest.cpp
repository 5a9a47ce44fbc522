// The options kept after the first fourteen: each a REG_DWORD held to its range.
#include "SettingsCopy.h"
#include "fakes/FakePlatform.h"
#include "fakes/RegistryNames.h"
#include "platform/Errors.h"
#include "settings/SaveOptions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr TShortCut Ctrl = ShortCutBit::Ctrl, F6 = 0x75, F8 = 0x77;

// The new options as their controls show them, by value name.
std::map<std::string, std::string> Shown(const TOptionControls& c) {
    return {
        {"HKMiddle", std::to_string(c.hokMiddle.HotKey())},
        {"ClicksPerEvent",
         c.rgCliquesPorVez.Items().at(static_cast<std::size_t>(c.rgCliquesPorVez.ItemIndex()))},
        {"RandomIntervalMs", c.edtVariarIntervalo.Text()},
        {"RandomRadiusPx", c.edtVariarPosicao.Text()},
        {"HoldHotKey", c.ckbSoEnquantoPressionada.Checked() ? "checked" : "unchecked"},
    };
}

const std::map<std::string, std::string> kDefaults = {{"HKMiddle", "0"},
                                                      {"ClicksPerEvent", "Simples"},
                                                      {"RandomIntervalMs", "0"},
                                                      {"RandomRadiusPx", "0"},
                                                      {"HoldHotKey", "unchecked"}};

void PutNewValues(FakeRegistry& r) {
    r.PutDword(HKCU, kSlot1Key, "HKMiddle", Ctrl | F6);
    r.PutDword(HKCU, kSlot1Key, "ClicksPerEvent", 3);
    r.PutDword(HKCU, kSlot1Key, "RandomIntervalMs", 250);
    r.PutDword(HKCU, kSlot1Key, "RandomRadiusPx", 500);
    r.PutDword(HKCU, kSlot1Key, "HoldHotKey", 1);
}

const std::map<std::string, std::string> kStoredShown = {{"HKMiddle", std::to_string(Ctrl | F6)},
                                                         {"ClicksPerEvent", "Triplo"},
                                                         {"RandomIntervalMs", "250"},
                                                         {"RandomRadiusPx", "500"},
                                                         {"HoldHotKey", "checked"}};

TEST(MoreOptions, LoadIntoTheirControlsAndKeepTheirDefaultsWhenAbsent) {
    Copy stored;
    PutNewValues(stored.registry);
    stored.Create();
    EXPECT_TRUE(stored.dialogs.shown.empty());
    EXPECT_EQ(Shown(stored.f()), kStoredShown);

    Copy absent;
    absent.registry.PutDword(HKCU, kSlot1Key, "MinOnRun", 1);
    absent.Create();
    EXPECT_TRUE(absent.dialogs.shown.empty());
    EXPECT_EQ(Shown(absent.f()), kDefaults);
    EXPECT_TRUE(absent.f().ckbEsconder.Checked());
}

// A value of another type or outside its range is told as the wrong type and keeps its default; the ends
// of each range load.
TEST(MoreOptions, AValueOfTheWrongTypeOrOutOfRangeIsToldAndKeepsItsDefault) {
    struct Case {
        const char* name;
        RegValue stored;
        const char* shown; // nullptr: refused
    };
    const auto dword = [](std::uint32_t v) {
        return RegValue{RegType::Dword,
                        {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                         static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)}};
    };
    const RegValue text{RegType::Sz, {'1', 0}};
    const Case cases[] = {
        {"HKMiddle", text, nullptr},
        {"HKMiddle", dword(0x10000 | F8), nullptr},
        {"HKMiddle", dword(0x807B), "32891"}, // Alt+F12
        {"ClicksPerEvent", text, nullptr},
        {"ClicksPerEvent", dword(0), nullptr},
        {"ClicksPerEvent", dword(4), nullptr},
        {"ClicksPerEvent", dword(1), "Simples"},
        {"ClicksPerEvent", dword(2), "Duplo"},
        {"RandomIntervalMs", text, nullptr},
        {"RandomIntervalMs", dword(10000), nullptr},
        {"RandomIntervalMs", dword(0xFFFFFFFF), nullptr},
        {"RandomIntervalMs", dword(9999), "9999"},
        {"RandomRadiusPx", dword(501), nullptr},
        {"RandomRadiusPx", dword(0), "0"},
        {"HoldHotKey", text, nullptr},
        {"HoldHotKey", dword(2), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " stored as " + std::to_string(c.stored.data.front()));
        Copy copy;
        PutNewValues(copy.registry);
        copy.registry.Put(HKCU, kSlot1Key, c.name, c.stored);
        copy.Create();
        auto expected = kStoredShown;
        if (c.shown) {
            EXPECT_TRUE(copy.dialogs.shown.empty());
            expected[c.name] = c.shown;
        } else {
            EXPECT_EQ(copy.dialogs.Errors(),
                      std::vector<std::string>{WithArgument("Invalid data type for '%s'", c.name)});
            expected[c.name] = kDefaults.at(c.name);
        }
        EXPECT_EQ(Shown(copy.f()), expected);
        EXPECT_TRUE(copy.registry.writes.empty());
    }
}

TEST(MoreOptions, BadValuesAreToldAfterTheFirstFourteensInTheSameBox) {
    Copy copy;
    copy.registry.PutString(HKCU, kSlot1Key, "HKCancel", "F10");
    for (const char* name :
         {"HKMiddle", "ClicksPerEvent", "RandomIntervalMs", "RandomRadiusPx", "HoldHotKey"})
        copy.registry.PutDword(HKCU, kSlot1Key, name, 0x12345);
    copy.Create();
    EXPECT_EQ(copy.dialogs.Errors(),
              std::vector<std::string>{
                  "Invalid data type for 'HKCancel'\rInvalid data type for 'HKMiddle'\r"
                  "Invalid data type for 'ClicksPerEvent'\r"
                  "Invalid data type for 'RandomIntervalMs'\r"
                  "Invalid data type for 'RandomRadiusPx'\rInvalid data type for 'HoldHotKey'"});
    EXPECT_EQ(Shown(copy.f()), kDefaults);
}

TEST(MoreOptions, SaveAsNumbersThatLoadBack) {
    TOptionControls from;
    from.hokMiddle.SetHotKey(Ctrl | F6);
    from.rgCliquesPorVez.SetItemIndex(1);
    from.edtVariarIntervalo.SetText("9999");
    from.edtVariarPosicao.SetText(""); // left empty: no variation
    from.ckbSoEnquantoPressionada.SetChecked(true);
    Copy copy;
    SaveOptions(copy.registry, from, false);
    const std::map<std::string, std::uint32_t> stored = {{"HKMiddle", Ctrl | F6},
                                                         {"ClicksPerEvent", 2},
                                                         {"RandomIntervalMs", 9999},
                                                         {"RandomRadiusPx", 0},
                                                         {"HoldHotKey", 1}};
    for (const auto& [name, number] : stored) {
        SCOPED_TRACE(name);
        const RegValue* v = copy.registry.Get(HKCU, kSlot1Key, name);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->type, RegType::Dword);
        EXPECT_EQ(v->data, (std::vector<std::uint8_t>{static_cast<std::uint8_t>(number),
                                                      static_cast<std::uint8_t>(number >> 8), 0, 0}));
    }
    copy.Create();
    EXPECT_TRUE(copy.dialogs.shown.empty());
    EXPECT_EQ(Shown(copy.f()), (std::map<std::string, std::string>{{"HKMiddle", std::to_string(Ctrl | F6)},
                                                                   {"ClicksPerEvent", "Duplo"},
                                                                   {"RandomIntervalMs", "9999"},
                                                                   {"RandomRadiusPx", "0"},
                                                                   {"HoldHotKey", "checked"}}));
}

// A key stays as earlier versions wrote it until one of the new options is used; a stored one is written
// back also at its default, after the first fourteen.
TEST(MoreOptions, AreWrittenAfterTheFirstFourteenOnceUsed) {
    const std::vector<std::string> fourteen = {
        "MinOnRun",      "ShowOnStop", "HoldPointer", "BackgroundWindow", "TypeInterval",
        "ReActiveClick", "DelayHours", "DelayMins",   "DelaySecs",        "DelayMiliSecs",
        "ClickLimit",    "HKLeft",     "HKRight",     "HKCancel"};
    const auto written = [&](const std::vector<std::string>& more) {
        auto all = fourteen;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    TOptionControls untouched;
    FakeRegistry fresh;
    SaveOptions(fresh, untouched, false);
    EXPECT_EQ(fresh.writes, fourteen);

    TOptionControls used;
    used.ckbSoEnquantoPressionada.SetChecked(true);
    used.rgCliquesPorVez.SetItemIndex(1);
    FakeRegistry afterUse;
    SaveOptions(afterUse, used, false);
    EXPECT_EQ(afterUse.writes, written({"ClicksPerEvent", "HoldHotKey"}));

    FakeRegistry stored;
    stored.PutDword(HKCU, kSlot1Key, "RandomRadiusPx", 30);
    SaveOptions(stored, untouched, false);
    EXPECT_EQ(stored.writes, written({"RandomRadiusPx"}));
    EXPECT_EQ(stored.Get(HKCU, kSlot1Key, "RandomRadiusPx")->data, (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

} // namespace
