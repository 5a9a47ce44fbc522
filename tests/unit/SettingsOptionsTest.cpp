#include "SettingsCopy.h"
#include "fakes/FakePlatform.h"
#include "fakes/RegistryNames.h"
#include "platform/Errors.h"
#include "settings/SaveOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Sz(const std::string& s) {
    std::vector<std::uint8_t> b(s.begin(), s.end());
    b.push_back(0);
    return b;
}

// A key's values as type and bytes, to compare a key before and after.
std::map<std::string, std::pair<std::uint32_t, std::vector<std::uint8_t>>> Contents(const FakeRegistry& r,
                                                                                    const std::string& key) {
    std::map<std::string, std::pair<std::uint32_t, std::vector<std::uint8_t>>> out;
    for (const auto& [name, value] : r.keys.at(FakeRegistry::KeyId(HKCU, key)).values)
        out[name] = {value.type, value.data};
    return out;
}

std::string Text(const RegValue* v) {
    return v ? std::string(v->data.begin(), v->data.end()) : "<absent>";
}

// Every value of a slot's key, each different from the layout's default.
void PutAllValues(FakeRegistry& r, const std::string& key) {
    r.PutDword(HKCU, key, "MinOnRun", 1);
    r.PutDword(HKCU, key, "ShowOnStop", 5); // any non-zero number is on
    r.PutDword(HKCU, key, "BackgroundWindow", 1);
    r.PutDword(HKCU, key, "HoldPointer", 1);
    r.PutDword(HKCU, key, "TypeInterval", 2);
    r.PutDword(HKCU, key, "ReActiveClick", 1);
    r.PutString(HKCU, key, "DelayHours", "1");
    r.PutString(HKCU, key, "DelayMins", "2");
    r.PutString(HKCU, key, "DelaySecs", "345");   // the milliseconds text
    r.PutString(HKCU, key, "DelayMiliSecs", "6"); // the seconds text
    r.PutString(HKCU, key, "ClickLimit", "123456789012");
    r.PutDword(HKCU, key, "HKLeft", 0x7FFF0000 | 0x2077); // Shift+F8 in the low 16 bits
    r.PutDword(HKCU, key, "HKRight", 0x4078);             // Ctrl+F9
    r.PutDword(HKCU, key, "HKCancel", 0x10079);           // F10
}

TEST(LoadOptions, AppliesEveryStoredValueToItsControl) {
    Copy copy;
    PutAllValues(copy.registry, kSlot1Key);
    copy.Create();
    TfrmPrincipal& f = copy.f();
    EXPECT_TRUE(copy.dialogs.shown.empty());
    EXPECT_TRUE(f.ckbEsconder.Checked());
    EXPECT_TRUE(f.ckbExibir.Checked());
    EXPECT_TRUE(f.ckbBackgroundWindow.Checked());
    EXPECT_TRUE(f.ckbFixaPonteiro.Checked());
    EXPECT_EQ(f.RadioGroup1.ItemIndex(), 2);
    EXPECT_TRUE(f.ckbReativaClique.Checked());
    EXPECT_EQ(f.edtDelayHoras.Text(), "1");
    EXPECT_EQ(f.edtDelayMinutos.Text(), "2");
    EXPECT_EQ(f.edtDelayMiliSegundos.Text(), "345");
    EXPECT_EQ(f.edtDelaySegundos.Text(), "6");
    EXPECT_EQ(f.edtLimiteCliques.Text(), "123456789012"); // longer than the dialog lets one type
    EXPECT_EQ(f.hokLeft.HotKey(), 0x2077);
    EXPECT_EQ(f.hokRight.HotKey(), 0x4078);
    EXPECT_EQ(f.hokCancel.HotKey(), 0x79);
    EXPECT_FALSE(f.ckbIniciaWindows.Checked());
    EXPECT_TRUE(copy.registry.writes.empty());
}

TEST(LoadOptions, AbsentValuesAndAnAbsentKeyLeaveTheDefaults) {
    Copy first;
    first.Create();
    EXPECT_FALSE(first.registry.HasKey(HKCU, kSlot1Key)); // the load creates nothing
    Copy partial;
    partial.registry.PutDword(HKCU, kSlot1Key, "ShowOnStop", 1);
    partial.registry.PutString(HKCU, kSlot1Key, "DelayMins", "7");
    partial.Create();
    for (Copy* c : {&first, &partial}) {
        TfrmPrincipal& f = c->f();
        EXPECT_TRUE(c->dialogs.shown.empty());
        EXPECT_EQ(f.ckbExibir.Checked(), c == &partial);
        EXPECT_EQ(f.edtDelayMinutos.Text(), c == &partial ? "7" : "0");
        EXPECT_FALSE(f.ckbEsconder.Checked());
        EXPECT_FALSE(f.ckbBackgroundWindow.Checked());
        EXPECT_EQ(f.RadioGroup1.ItemIndex(), 0);
        EXPECT_EQ(f.edtDelayHoras.Text(), "0");
        EXPECT_EQ(f.edtDelayMiliSegundos.Text(), "0");
        EXPECT_EQ(f.edtLimiteCliques.Text(), "0");
        EXPECT_EQ(f.hokLeft.HotKey(), 119);
        EXPECT_EQ(f.hokCancel.HotKey(), 121);
    }
}

TEST(LoadOptions, TypeIntervalIsClampedAndClicksOnlyOnAChange) {
    struct Case {
        std::int32_t stored;
        int index;
        std::optional<int> clicks; // -1 is no selection, on which the click handler changes nothing
    };
    const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 1}, {3, 3, 1}, {7, 3, 1}, {-5, -1, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Copy copy;
        copy.registry.PutDword(HKCU, kSlot1Key, "TypeInterval", static_cast<std::uint32_t>(c.stored));
        int clicks = 0;
        auto handler = copy.f().RadioGroup1.OnClick;
        copy.f().RadioGroup1.OnClick = [&] {
            ++clicks;
            handler();
        };
        copy.Create();
        EXPECT_EQ(copy.f().RadioGroup1.ItemIndex(), c.index);
        if (c.clicks) {
            EXPECT_EQ(clicks, *c.clicks);
        }
    }
}

TEST(LoadOptions, AnEmptyTextLoadsFromEitherStoredForm) {
    for (const auto& stored : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{0}}) {
        Copy copy;
        copy.registry.Put(HKCU, kSlot1Key, "ClickLimit", {RegType::Sz, stored});
        copy.Create();
        EXPECT_TRUE(copy.dialogs.shown.empty());
        EXPECT_EQ(copy.f().edtLimiteCliques.Text(), "");
    }
}

// Each stored value by its name, as its control shows it.
struct Shown {
    const char* name;
    std::function<std::string(TfrmPrincipal&)> of;
};
std::string Flag(const TCheckBox& box) {
    return box.Checked() ? "checked" : "unchecked";
}
const Shown kShown[] = {
    {"MinOnRun", [](TfrmPrincipal& f) { return Flag(f.ckbEsconder); }},
    {"ShowOnStop", [](TfrmPrincipal& f) { return Flag(f.ckbExibir); }},
    {"BackgroundWindow", [](TfrmPrincipal& f) { return Flag(f.ckbBackgroundWindow); }},
    {"HoldPointer", [](TfrmPrincipal& f) { return Flag(f.ckbFixaPonteiro); }},
    {"TypeInterval", [](TfrmPrincipal& f) { return std::to_string(f.RadioGroup1.ItemIndex()); }},
    {"ReActiveClick", [](TfrmPrincipal& f) { return Flag(f.ckbReativaClique); }},
    {"DelayHours", [](TfrmPrincipal& f) { return f.edtDelayHoras.Text(); }},
    {"DelayMins", [](TfrmPrincipal& f) { return f.edtDelayMinutos.Text(); }},
    {"DelaySecs", [](TfrmPrincipal& f) { return f.edtDelayMiliSegundos.Text(); }},
    {"DelayMiliSecs", [](TfrmPrincipal& f) { return f.edtDelaySegundos.Text(); }},
    {"ClickLimit", [](TfrmPrincipal& f) { return f.edtLimiteCliques.Text(); }},
    {"HKLeft", [](TfrmPrincipal& f) { return std::to_string(f.hokLeft.HotKey()); }},
    {"HKRight", [](TfrmPrincipal& f) { return std::to_string(f.hokRight.HotKey()); }},
    {"HKCancel", [](TfrmPrincipal& f) { return std::to_string(f.hokCancel.HotKey()); }},
};
bool IsText(const std::string& name) {
    return name.rfind("Delay", 0) == 0 || name == "ClickLimit";
}

std::map<std::string, std::string> ShownBy(TfrmPrincipal& f) {
    std::map<std::string, std::string> out;
    for (const Shown& s : kShown)
        out[s.name] = s.of(f);
    return out;
}

// What a copy shows after a start with the values that PutAllValues stores, or with none.
std::map<std::string, std::string> ShownAfterStart(bool allValues) {
    Copy copy;
    if (allValues)
        PutAllValues(copy.registry, kSlot1Key);
    copy.Create();
    return ShownBy(copy.f());
}

TEST(LoadOptions, ABadValueIsToldAndKeepsItsDefaultWhileTheOthersLoad) {
    struct Case {
        const char* name;
        RegValue bad;
        std::string error;
    };
    const Case cases[] = {
        {"MinOnRun", {RegType::Binary, {1, 0, 0, 0}}, "Invalid data type for 'MinOnRun'"},
        {"TypeInterval", {RegType::Sz, Sz("1")}, "Invalid data type for 'TypeInterval'"},
        {"DelayMins", {RegType::Dword, {2, 0, 0, 0}}, "Invalid data type for 'DelayMins'"},
        {"HKRight", {RegType::Sz, Sz("12345")}, "Failed to get data for 'HKRight'"},
    };
    const auto loaded = ShownAfterStart(true);
    const auto defaults = ShownAfterStart(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Copy copy;
        PutAllValues(copy.registry, kSlot1Key);
        copy.registry.Put(HKCU, kSlot1Key, c.name, c.bad);
        copy.Create();
        EXPECT_EQ(copy.dialogs.Errors(), std::vector<std::string>{c.error});
        auto expected = loaded;
        expected[c.name] = defaults.at(c.name);
        EXPECT_EQ(ShownBy(copy.f()), expected);
        EXPECT_EQ(copy.hotkeys.registered.size(), 3u);
        EXPECT_TRUE(copy.registry.writes.empty());
    }
}

TEST(LoadOptions, EveryBadValueIsOneLineOfOneBoxInLoadOrder) {
    Copy copy;
    for (const Shown& s : kShown)
        copy.registry.Put(HKCU, kSlot1Key, s.name,
                          IsText(s.name) ? RegValue{RegType::Dword, {1, 0, 0, 0}}
                                         : RegValue{RegType::Sz, Sz("1")});
    copy.Create();
    EXPECT_EQ(copy.dialogs.Errors(),
              std::vector<std::string>{
                  "Invalid data type for 'MinOnRun'\rInvalid data type for 'ShowOnStop'\r"
                  "Invalid data type for 'BackgroundWindow'\rInvalid data type for 'HoldPointer'\r"
                  "Invalid data type for 'TypeInterval'\rInvalid data type for 'ReActiveClick'\r"
                  "Invalid data type for 'DelayHours'\rInvalid data type for 'DelayMins'\r"
                  "Invalid data type for 'DelaySecs'\rInvalid data type for 'DelayMiliSecs'\r"
                  "Invalid data type for 'ClickLimit'\rInvalid data type for 'HKLeft'\r"
                  "Invalid data type for 'HKRight'\rInvalid data type for 'HKCancel'"});
    EXPECT_EQ(ShownBy(copy.f()), ShownAfterStart(false));
    EXPECT_EQ(copy.hotkeys.registered.size(), 3u);
}

// Stored values no one would write, each alone in the key. Where the registry class reads the value, the
// control takes it by its own rule (a check box any non-zero number, the interval mode clamped, a
// hotkey its low 16 bits, an edit any text); where it refuses it, the box tells why and the control
// keeps its default. Nothing is written and the hotkeys are taken either way.
TEST(LoadOptions, HostileValuesAreToldOrTakenByTheControlsRulesAndNeverWritten) {
    const std::string megabyte(1 << 20, '7');
    const std::string invalidType = "Invalid data type for '%s'";
    const std::string noData = "Failed to get data for '%s'";
    struct Form {
        const char* what;
        RegValue forNumber, forText;
        // The outcome for a check box, the interval mode, a hotkey, a text: the error, or what it shows.
        std::string flag, mode, key, text;
    };
    const Form forms[] = {
        {"the other type",
         {RegType::Sz, Sz("1")},
         {RegType::Dword, {1, 0, 0, 0}},
         invalidType,
         invalidType,
         invalidType,
         invalidType},
        {"binary longer than 4 bytes",
         {RegType::Binary, {1, 2, 3, 4, 5, 6, 7, 8}},
         {RegType::Binary, {1, 2, 3, 4, 5, 6, 7, 8}},
         noData,
         noData,
         noData,
         invalidType},
        {"an empty string",
         {RegType::Sz, {0}},
         {RegType::Sz, {0}},
         invalidType,
         invalidType,
         invalidType,
         ""},
        {"a 1 MB string",
         {RegType::Sz, Sz(megabyte)},
         {RegType::Sz, Sz(megabyte)},
         noData,
         noData,
         noData,
         megabyte},
        {"a number out of range",
         {RegType::Dword, {0x7B, 0, 0xFF, 0xFF}},
         {RegType::Sz, Sz("99999999999")},
         "checked",
         "-1",
         "123",
         "99999999999"},
    };
    const auto defaults = ShownAfterStart(false);
    for (const Form& form : forms) {
        for (const Shown& value : kShown) {
            const std::string name = value.name;
            SCOPED_TRACE(std::string(form.what) + " in " + name);
            Copy copy;
            copy.registry.Put(HKCU, kSlot1Key, name, IsText(name) ? form.forText : form.forNumber);
            copy.Create();
            const std::string& outcome = IsText(name)               ? form.text
                                         : name == "TypeInterval"   ? form.mode
                                         : name.rfind("HK", 0) == 0 ? form.key
                                                                    : form.flag;
            if (outcome.find("'%s'") != std::string::npos) {
                EXPECT_EQ(copy.dialogs.Errors(), std::vector<std::string>{WithArgument(outcome, name)});
                EXPECT_EQ(value.of(copy.f()), defaults.at(name));
            } else {
                EXPECT_TRUE(copy.dialogs.shown.empty());
                EXPECT_EQ(value.of(copy.f()), outcome);
            }
            EXPECT_TRUE(copy.registry.writes.empty());
            EXPECT_EQ(copy.hotkeys.registered.size(), 3u);
        }
    }
}

TEST(LoadOptions, ASecondCopyReadsTheFirstCopysKeyUntilItSavesItsOwn) {
    Copy borrowing(true);
    PutAllValues(borrowing.registry, kSlot1Key);
    borrowing.registry.PutDword(HKCU, kSlot1Key, "HKLeft", 0x74); // F5
    borrowing.Create();
    EXPECT_EQ(borrowing.f().edtDelayMiliSegundos.Text(), "345");
    ASSERT_NE(borrowing.hotkeys.Find(ModFlag::Shift, 0x74), nullptr); // borrowed keys move onto Shift
    EXPECT_FALSE(borrowing.registry.HasKey(HKCU, kSlot2Key));

    const auto slot1Before = Contents(borrowing.registry, kSlot1Key);
    SaveOptions(borrowing.registry, borrowing.f(), true);
    EXPECT_EQ(Contents(borrowing.registry, kSlot1Key), slot1Before);
    EXPECT_EQ(borrowing.registry.Get(HKCU, kSlot2Key, "HKLeft")->data,
              (std::vector<std::uint8_t>{0x74, 0x20, 0, 0}));

    Copy next(true);
    next.registry.keys = borrowing.registry.keys;
    next.registry.PutString(HKCU, kSlot1Key, "ClickLimit", "99");
    next.Create();
    EXPECT_EQ(next.f().edtLimiteCliques.Text(), "123456789012"); // slot 2's own key
    ASSERT_NE(next.hotkeys.Find(ModFlag::Shift, 0x74), nullptr); // stored Shift+F5, not shifted again
}

TEST(LoadOptions, ASecondCopyWithAnEmptyKeyOfItsOwnTakesTheDefaults) {
    Copy copy(true);
    PutAllValues(copy.registry, kSlot1Key);
    copy.registry.keys[FakeRegistry::KeyId(HKCU, kSlot2Key)];
    copy.Create();
    EXPECT_FALSE(copy.f().ckbEsconder.Checked());
    EXPECT_EQ(copy.f().hokLeft.HotKey(), 119);
    ASSERT_NE(copy.hotkeys.Find(0, 119), nullptr); // not shifted
}

TEST(AutoStart, AnyValueOfTheSlotsNameIsOnAndIsRewrittenWithTheRunningPath) {
    const std::vector<RegValue> stored = {
        {RegType::Sz, Sz("\"D:\\Old\\Tapwick.exe\"")},
        {RegType::Dword, {0, 0, 0, 0}},
        {RegType::Binary, {}},
    };
    for (bool second : {false, true}) {
        for (const auto& value : stored) {
            SCOPED_TRACE(second);
            Copy copy(second);
            const std::string& mine = second ? kAutoStart2 : kAutoStart1;
            const std::string& other = second ? kAutoStart1 : kAutoStart2;
            copy.registry.Put(HKLM, kRunKey, mine, value);
            copy.registry.Put(HKLM, kRunKey, other, {RegType::Dword, {9, 0, 0, 0}});
            copy.Create();
            EXPECT_TRUE(copy.f().ckbIniciaWindows.Checked());
            const RegValue* now = copy.registry.Get(HKLM, kRunKey, mine);
            EXPECT_EQ(now->type, RegType::Sz);
            EXPECT_EQ(Text(now), std::string("\"C:\\Programas\\Tapwick\\Tapwick.exe\"") + '\0');
            EXPECT_EQ(copy.registry.Get(HKLM, kRunKey, other)->type, RegType::Dword);
        }
    }
}

TEST(AutoStart, AnEntryInARunKeyThatOpensOnlyForReadingIsOnAndLeftAsItIs) {
    Copy copy;
    copy.registry.PutString(HKLM, kRunKey, kAutoStart1, "\"D:\\Old\\Tapwick.exe\"");
    copy.registry.denyFullAccess.insert(FakeRegistry::KeyId(HKLM, kRunKey));
    copy.registry.PutDword(HKCU, kSlot1Key, "MinOnRun", 1);
    copy.Create();
    EXPECT_TRUE(copy.dialogs.shown.empty());
    EXPECT_TRUE(copy.f().ckbIniciaWindows.Checked());
    EXPECT_TRUE(copy.f().ckbEsconder.Checked());
    EXPECT_EQ(Text(copy.registry.Get(HKLM, kRunKey, kAutoStart1)),
              std::string("\"D:\\Old\\Tapwick.exe\"") + '\0');
}

TEST(AutoStart, ARefusedRewriteIsToldWithTheBadValuesInOneBoxAndEndsNothing) {
    Copy copy;
    copy.registry.PutString(HKLM, kRunKey, kAutoStart1, "old");
    copy.registry.refuseWrites.insert("VOSKTAPWICKAUTOSTART1");
    PutAllValues(copy.registry, kSlot1Key);
    copy.registry.PutString(HKCU, kSlot1Key, "TypeInterval", "1");
    copy.registry.PutString(HKCU, kSlot1Key, "HKCancel", "F10 key");
    copy.Create();
    EXPECT_EQ(copy.dialogs.Errors(),
              std::vector<std::string>{"Failed to set data for 'VOSKTapwickAutoStart1'\r"
                                       "Invalid data type for 'TypeInterval'\r"
                                       "Failed to get data for 'HKCancel'"});
    TfrmPrincipal& f = copy.f();
    EXPECT_TRUE(f.ckbIniciaWindows.Checked());
    EXPECT_TRUE(f.ckbEsconder.Checked());
    EXPECT_EQ(f.RadioGroup1.ItemIndex(), 0);
    EXPECT_EQ(f.edtLimiteCliques.Text(), "123456789012");
    EXPECT_EQ(copy.hotkeys.calls,
              (std::vector<std::string>{"register 1 4 119", "register 2 2 120", "register 3 0 121"}));
    EXPECT_EQ(Text(copy.registry.Get(HKLM, kRunKey, kAutoStart1)), std::string("old") + '\0');
}

TEST(AutoStart, TheBoxWritesAndDeletesTheEntry) {
    Copy copy(true);
    copy.registry.keys[FakeRegistry::KeyId(HKLM, kRunKey)];
    copy.Create();
    TCheckBox& box = copy.f().ckbIniciaWindows;
    box.SetChecked(true);
    EXPECT_EQ(Text(copy.registry.Get(HKLM, kRunKey, kAutoStart2)),
              std::string("\"C:\\Programas\\Tapwick\\Tapwick.exe\"") + '\0');
    box.SetChecked(false);
    EXPECT_EQ(copy.registry.Get(HKLM, kRunKey, kAutoStart2), nullptr);

    box.SetChecked(true);
    copy.registry.keys.at(FakeRegistry::KeyId(HKLM, kRunKey)).values.clear(); // removed by hand
    box.SetChecked(false); // nothing to delete, nothing reported
    EXPECT_TRUE(copy.dialogs.shown.empty());
}

TEST(AutoStart, KeepsAPathWithCharactersOutsideTheCodePage) {
    Copy copy;
    copy.app.exeName = "C:\\Programas\\Zoë\\Програмы\\日本\\Tapwick.exe";
    copy.registry.keys[FakeRegistry::KeyId(HKLM, kRunKey)];
    copy.Create();
    copy.f().ckbIniciaWindows.SetChecked(true);
    const RegValue* v = copy.registry.Get(HKLM, kRunKey, kAutoStart1);
    EXPECT_EQ(v->type, RegType::Sz);
    EXPECT_EQ(Text(v), "\"" + copy.app.exeName + "\"" + '\0');
}

TEST(AutoStart, WithoutAMachineWideRunKeyTheEntryGoesToTheUsersOwnAndFailsWhereThatIsRefused) {
    Copy copy;
    copy.Create();
    TCheckBox& box = copy.f().ckbIniciaWindows;
    box.SetChecked(true);
    EXPECT_EQ(Text(copy.registry.Get(HKCU, kRunKey, kAutoStart1)),
              std::string("\"C:\\Programas\\Tapwick\\Tapwick.exe\"") + '\0');
    box.SetChecked(false);
    EXPECT_EQ(copy.registry.Get(HKCU, kRunKey, kAutoStart1), nullptr);
    EXPECT_FALSE(copy.registry.HasKey(HKLM, kRunKey));

    copy.registry.denyFullAccess.insert(FakeRegistry::KeyId(HKCU, kRunKey));
    try {
        box.SetChecked(true);
        ADD_FAILURE() << "no error";
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), "Failed to set data for 'VOSKTapwickAutoStart1'");
    }
    EXPECT_TRUE(box.Checked());
}

// The controls a dialog would hand over, each different from the layout's default.
void SetEveryOption(TOptionControls& c) {
    c.ckbEsconder.SetChecked(true);
    c.ckbFixaPonteiro.SetChecked(true);
    c.ckbReativaClique.SetChecked(true);
    c.RadioGroup1.SetItemIndex(-1);
    c.edtDelayHoras.SetText("1");
    c.edtDelayMinutos.SetText("");
    c.edtDelaySegundos.SetText("12");
    c.edtDelayMiliSegundos.SetText("345");
    c.edtLimiteCliques.SetText("10");
    c.hokLeft.SetHotKey(0xA078); // Alt+Shift+F9: bit 15 set
    c.hokRight.SetHotKey(0);
}

TEST(SaveOptions, WritesAllFourteenValuesInOrderAndTheyLoadBack) {
    TOptionControls from;
    SetEveryOption(from);
    Copy copy;
    SaveOptions(copy.registry, from, false);
    EXPECT_EQ(
        copy.registry.writes,
        (std::vector<std::string>{"MinOnRun", "ShowOnStop", "HoldPointer", "BackgroundWindow", "TypeInterval",
                                  "ReActiveClick", "DelayHours", "DelayMins", "DelaySecs", "DelayMiliSecs",
                                  "ClickLimit", "HKLeft", "HKRight", "HKCancel"}));
    const struct {
        const char* name;
        RegValue value;
    } stored[] = {
        {"MinOnRun", {RegType::Dword, {1, 0, 0, 0}}},
        {"ShowOnStop", {RegType::Dword, {0, 0, 0, 0}}},
        {"TypeInterval", {RegType::Dword, {0xFF, 0xFF, 0xFF, 0xFF}}},
        {"DelayMins", {RegType::Sz, {0}}},
        {"DelaySecs", {RegType::Sz, Sz("345")}},
        {"DelayMiliSecs", {RegType::Sz, Sz("12")}},
        {"HKLeft", {RegType::Dword, {0x78, 0xA0, 0, 0}}}, // zero-extended
        {"HKCancel", {RegType::Dword, {121, 0, 0, 0}}},
    };
    for (const auto& s : stored) {
        SCOPED_TRACE(s.name);
        const RegValue* v = copy.registry.Get(HKCU, kSlot1Key, s.name);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->type, s.value.type);
        EXPECT_EQ(v->data, s.value.data);
    }

    copy.Create();
    TfrmPrincipal& f = copy.f();
    EXPECT_TRUE(f.ckbEsconder.Checked());
    EXPECT_FALSE(f.ckbBackgroundWindow.Checked());
    EXPECT_TRUE(f.ckbFixaPonteiro.Checked());
    EXPECT_TRUE(f.ckbReativaClique.Checked());
    EXPECT_EQ(f.RadioGroup1.ItemIndex(), -1);
    EXPECT_EQ(f.edtDelayHoras.Text(), "1");
    EXPECT_EQ(f.edtDelayMinutos.Text(), "");
    EXPECT_EQ(f.edtDelaySegundos.Text(), "12");
    EXPECT_EQ(f.edtDelayMiliSegundos.Text(), "345");
    EXPECT_EQ(f.edtLimiteCliques.Text(), "10");
    EXPECT_EQ(f.hokLeft.HotKey(), 0xA078);
    EXPECT_EQ(f.hokRight.HotKey(), 0);
}

TEST(SaveOptions, AnErrorEndsTheSaveAtTheFailingValue) {
    struct Case {
        const char* what;
        std::function<void(FakeRegistry&)> setUp;
        std::string error;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {"a refused value",
         [](FakeRegistry& r) { r.refuseWrites.insert("TYPEINTERVAL"); },
         "Failed to set data for 'TypeInterval'",
         {"MinOnRun", "ShowOnStop", "HoldPointer", "BackgroundWindow"}},
        {"a key that can be neither opened nor created",
         [](FakeRegistry& r) { r.denyFullAccess.insert(FakeRegistry::KeyId(HKCU, kSlot2Key)); },
         "Failed to set data for 'MinOnRun'",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeRegistry registry;
        c.setUp(registry);
        TOptionControls from;
        try {
            SaveOptions(registry, from, true);
            ADD_FAILURE() << "no error";
        } catch (const ERegistryException& e) {
            EXPECT_EQ(e.Message(), c.error);
        }
        EXPECT_EQ(registry.writes, c.written);
        EXPECT_EQ(registry.OpenHandles(), 0);
    }
}

} // namespace
