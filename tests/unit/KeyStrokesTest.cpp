// The pieces of a key run that decide what goes out for a key: its scan code, the synthesized event, the
// message with its lParam, and the modifiers around it.
#include "platform/Keys.h"
#include "principal/engine/KeyChord.h"
#include "principal/engine/KeyDeliveries.h"
#include "principal/engine/KeyScanCodes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// An American layout for the character keys, and one French key: "A" where an American "Q" is.
std::uint16_t AmericanLayout(std::uint8_t code) {
    switch (code) {
    case 'A':
        return 0x1E;
    case 'Q':
        return 0x10;
    case 0xAD: // volume mute: a key of its own block
        return 0xE020;
    default:
        return 0;
    }
}
std::uint16_t FrenchLayout(std::uint8_t code) {
    return code == 'A' ? 0x10 : AmericanLayout(code);
}

UserHolds Holding(std::set<std::uint8_t> keys) {
    return [keys](std::uint8_t code) { return keys.count(code) != 0; };
}

PressedKey Key(std::uint8_t code, bool ctrl = false, bool shift = false, bool alt = false) {
    PressedKey key;
    key.code = code;
    key.ctrl = ctrl;
    key.shift = shift;
    key.alt = alt;
    return key;
}

// One press and release, with what the user holds by the time the key comes up.
std::vector<KeyStroke> PressAndRelease(KeyChord& chord, const UserHolds& holdsAtRelease) {
    std::vector<KeyStroke> strokes = chord.Down();
    const std::vector<KeyStroke> up = chord.Up(holdsAtRelease);
    strokes.insert(strokes.end(), up.begin(), up.end());
    return strokes;
}

constexpr std::uint8_t kF10 = VKey::F1 + 9;

} // namespace

TEST(KeyScanCodes, EachKeyGoesAsTheKeyboardSendsIt) {
    struct Case {
        const char* name;
        std::uint8_t code;
        bool numpad;
        KeyScan expected;
    };
    const Case cases[] = {
        {"A", 'A', false, {0x1E, false, false}},
        {"Enter", VKey::Return, false, {0x1C, false, false}},
        {"numpad Enter", VKey::Return, true, {0x1C, true, false}},
        {"Left arrow", VKey::Left, false, {0x4B, true, false}},
        {"numpad 4, Num Lock off", VKey::Left, true, {0x4B, false, false}},
        {"numpad 4, Num Lock on", VKey::Numpad0 + 4, false, {0x4B, false, false}},
        {"Up arrow", VKey::Up, false, {0x48, true, false}},
        {"numpad 8, Num Lock off", VKey::Up, true, {0x48, false, false}},
        {"Right arrow", VKey::Right, false, {0x4D, true, false}},
        {"numpad 6, Num Lock off", VKey::Right, true, {0x4D, false, false}},
        {"Down arrow", VKey::Down, false, {0x50, true, false}},
        {"numpad 2, Num Lock off", VKey::Down, true, {0x50, false, false}},
        {"Insert", VKey::Insert, false, {0x52, true, false}},
        {"numpad 0, Num Lock off", VKey::Insert, true, {0x52, false, false}},
        {"Delete", VKey::Delete, false, {0x53, true, false}},
        {"numpad decimal, Num Lock off", VKey::Delete, true, {0x53, false, false}},
        {"left Ctrl", VKey::LControl, false, {0x1D, false, false}},
        {"right Ctrl", VKey::RControl, false, {0x1D, true, false}},
        {"left Alt", VKey::LMenu, false, {0x38, false, false}},
        {"right Alt", VKey::RMenu, false, {0x38, true, false}},
        {"numpad /", VKey::Divide, false, {0x35, true, false}},
        {"Print Screen, not Alt+SysRq", VKey::Snapshot, false, {0x37, true, false}},
        {"Pause, whose scan code alone is Num Lock", VKey::Pause, false, {0x45, false, true}},
        {"F11", VKey::F1 + 10, false, {0x57, false, false}},
        {"volume mute, from the layout", 0xAD, false, {0x20, true, false}},
        {"a key with no scan code", 0xFA, false, {0x00, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KeyScan scan = ScanCodeOf(c.code, c.numpad, AmericanLayout);
        EXPECT_EQ(scan.scan, c.expected.scan);
        EXPECT_EQ(scan.extended, c.expected.extended);
        EXPECT_EQ(scan.byCode, c.expected.byCode);
    }
}

TEST(KeyScanCodes, ACharacterKeyIsWhereTheLayoutPutsIt) {
    EXPECT_EQ(ScanCodeOf('A', false, FrenchLayout).scan, 0x10);
    // The keys of fixed place do not ask the layout.
    EXPECT_EQ(ScanCodeOf(VKey::Left, false, FrenchLayout).scan, 0x4B);
}

TEST(KeyInputs, AKeyGoesByItsScanCodeAndNeverAsACharacter) {
    constexpr std::uint32_t kUnicode = 0x0004;
    struct Case {
        const char* name;
        std::uint8_t code;
        bool up;
        KeyInput expected;
    };
    const Case cases[] = {
        {"A down", 'A', false, {'A', 0x1E, KeyEventFlag::ScanCode}},
        {"A up", 'A', true, {'A', 0x1E, KeyEventFlag::ScanCode | KeyEventFlag::KeyUp}},
        {"Left down",
         VKey::Left,
         false,
         {VKey::Left, 0x4B, KeyEventFlag::ScanCode | KeyEventFlag::ExtendedKey}},
        {"Left up",
         VKey::Left,
         true,
         {VKey::Left, 0x4B, KeyEventFlag::ScanCode | KeyEventFlag::ExtendedKey | KeyEventFlag::KeyUp}},
        {"Pause, by its code", VKey::Pause, false, {VKey::Pause, 0x45, 0}},
        {"no scan code, by its code", 0xFA, true, {0xFA, 0, KeyEventFlag::KeyUp}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KeyInput input = KeyInputOf({c.code, false, c.up}, ScanCodeOf(c.code, false, AmericanLayout));
        EXPECT_EQ(input, c.expected);
        EXPECT_EQ(input.flags & kUnicode, 0u);
    }
}

TEST(KeyMessages, TheLParamCarriesWhatARealKeyDoes) {
    KeyMessageWriter writer;
    const KeyScan a = ScanCodeOf('A', false, AmericanLayout);
    const KeyScan left = ScanCodeOf(VKey::Left, false, AmericanLayout);
    // Repeat count 1, scan code in bits 16-23, extended bit 24, previous state 30, transition 31.
    EXPECT_EQ(writer.Write({'A', false, false}, a), (KeyMessage{Msg::KeyDown, 'A', 0x001E0001}));
    EXPECT_EQ(writer.Write({'A', false, false}, a), (KeyMessage{Msg::KeyDown, 'A', 0x401E0001}))
        << "a repetition was down before";
    EXPECT_EQ(writer.Write({'A', false, true}, a), (KeyMessage{Msg::KeyUp, 'A', 0xC01E0001}));
    EXPECT_EQ(writer.Write({VKey::Left, false, false}, left),
              (KeyMessage{Msg::KeyDown, VKey::Left, 0x014B0001}));
    EXPECT_EQ(writer.Write({VKey::Left, false, true}, left),
              (KeyMessage{Msg::KeyUp, VKey::Left, 0xC14B0001}));
}

TEST(KeyMessages, AltMakesSystemKeysAndNamesTheModifierWithoutItsSide) {
    struct Step {
        KeyStroke stroke;
        KeyMessage expected;
    };
    const Step alt[] = {
        {{VKey::LMenu, false, false}, {Msg::SysKeyDown, VKey::Menu, 0x20380001}},
        {{'A', false, false}, {Msg::SysKeyDown, 'A', 0x201E0001}},
        {{'A', false, true}, {Msg::SysKeyUp, 'A', 0xE01E0001}},
        {{VKey::LMenu, false, true}, {Msg::SysKeyUp, VKey::Menu, 0xC0380001}},
    };
    const Step ctrlAlt[] = {
        {{VKey::RControl, false, false}, {Msg::KeyDown, VKey::Control, 0x011D0001}},
        {{VKey::LMenu, false, false}, {Msg::KeyDown, VKey::Menu, 0x20380001}},
        {{'A', false, false}, {Msg::KeyDown, 'A', 0x201E0001}},
        {{'A', false, true}, {Msg::KeyUp, 'A', 0xE01E0001}},
        {{VKey::LMenu, false, true}, {Msg::KeyUp, VKey::Menu, 0xC0380001}},
        {{VKey::RControl, false, true}, {Msg::KeyUp, VKey::Control, 0xC11D0001}},
    };
    const Step f10[] = {
        {{kF10, false, false}, {Msg::SysKeyDown, kF10, 0x00440001}},
        {{kF10, false, true}, {Msg::SysKeyUp, kF10, 0xC0440001}},
    };
    for (const auto& steps : {std::vector<Step>(std::begin(alt), std::end(alt)),
                              std::vector<Step>(std::begin(ctrlAlt), std::end(ctrlAlt)),
                              std::vector<Step>(std::begin(f10), std::end(f10))}) {
        KeyMessageWriter writer;
        for (const Step& step : steps) {
            SCOPED_TRACE(std::to_string(step.stroke.code) + (step.stroke.up ? " up" : " down"));
            EXPECT_EQ(writer.Write(step.stroke, ScanCodeOf(step.stroke.code, false, AmericanLayout)),
                      step.expected);
        }
    }
}

TEST(KeyChord, TheChosenModifiersGoDownBeforeTheKeyAndUpAfterItInReverse) {
    KeyChord chord(Key('A', true, true, true), Holding({}));
    EXPECT_EQ(chord.Down(), (std::vector<KeyStroke>{{VKey::LControl, false, false},
                                                    {VKey::LShift, false, false},
                                                    {VKey::LMenu, false, false},
                                                    {'A', false, false}}));
    EXPECT_EQ(chord.Up(Holding({})), (std::vector<KeyStroke>{{'A', false, true},
                                                             {VKey::LMenu, false, true},
                                                             {VKey::LShift, false, true},
                                                             {VKey::LControl, false, true}}));
}

TEST(KeyChord, AModifierTheUserHoldsIsLiftedForThePressAndPutBackOnlyIfStillHeld) {
    const PressedKey a = Key('A');
    // The Shift of a Shift+F6 hotkey, still held.
    KeyChord held(a, Holding({VKey::LShift}));
    EXPECT_EQ(PressAndRelease(held, Holding({VKey::LShift})),
              (std::vector<KeyStroke>{{VKey::LShift, false, true},
                                      {'A', false, false},
                                      {'A', false, true},
                                      {VKey::LShift, false, false}}));
    // Let go of meanwhile: nothing puts it back down.
    KeyChord released(a, Holding({VKey::RShift}));
    EXPECT_EQ(PressAndRelease(released, Holding({})),
              (std::vector<KeyStroke>{{VKey::RShift, false, true}, {'A', false, false}, {'A', false, true}}));
}

TEST(KeyChord, AChosenModifierTheUserHoldsStaysTheirs) {
    KeyChord chord(Key('A', true), Holding({VKey::RControl}));
    EXPECT_EQ(PressAndRelease(chord, Holding({VKey::RControl})),
              (std::vector<KeyStroke>{{'A', false, false}, {'A', false, true}}));
}

TEST(KeyChord, LiftingAHeldAltOrWindowsKeyOpensNoMenu) {
    KeyChord chord(Key(VKey::Left), Holding({VKey::LMenu, VKey::LWin}));
    EXPECT_EQ(chord.Down(), (std::vector<KeyStroke>{{VKey::Mask, false, false},
                                                    {VKey::Mask, false, true},
                                                    {VKey::LMenu, false, true},
                                                    {VKey::LWin, false, true},
                                                    {VKey::Left, false, false}}));
}

TEST(KeyChord, AHeldKeyRepeatsItsDownAloneAndComesUpOnce) {
    KeyChord chord(Key(VKey::Return, false, true), Holding({}));
    (void)chord.Down();
    EXPECT_EQ(chord.Down(), (std::vector<KeyStroke>{{VKey::Return, false, false}}));
    EXPECT_EQ(chord.Down(), (std::vector<KeyStroke>{{VKey::Return, false, false}}));
    EXPECT_EQ(chord.Up(Holding({})).size(), 2u);
    EXPECT_TRUE(chord.Up(Holding({})).empty()) << "a second stop releases nothing more";
}

TEST(KeyChord, NoKeyOfTheChordIsLeftDownAfterItsUp) {
    const PressedKey keys[] = {Key('A', true, true, true), Key(VKey::Left, false, true),
                               Key(VKey::Pause, true)};
    const std::set<std::uint8_t> userHolds[] = {{}, {VKey::LShift}, {VKey::RControl, VKey::LMenu}};
    for (const PressedKey& key : keys) {
        for (const auto& held : userHolds) {
            KeyChord chord(key, Holding(held));
            // What the strokes press, whoever held it before; the user has let go of all by the end.
            std::set<std::uint8_t> down;
            for (const KeyStroke& stroke : PressAndRelease(chord, Holding({})))
                stroke.up ? (void)down.erase(stroke.code) : (void)down.insert(stroke.code);
            EXPECT_TRUE(down.empty()) << "key " << int(key.code) << ", user held " << held.size();
        }
    }
}
