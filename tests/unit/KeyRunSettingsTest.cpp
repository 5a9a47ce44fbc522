// The parts of a key run that come from settings: the key's name and the held key's repetition rate.
#include "platform/Keys.h"
#include "principal/engine/KeyRepeat.h"
#include "settings/Language.h"
#include "settings/PressKey.h"

#include <gtest/gtest.h>

#include <string>

TEST(PressKey, TheNameIsTheFieldsAndTheStatusLines) {
    const KeyCharacter brazilian = [](std::uint8_t code) {
        return code == 0xBA ? std::string("ç") : std::string();
    };
    struct Case {
        TShortCut word;
        const char* portuguese;
        const char* english;
    };
    const Case cases[] = {
        {0, "", ""},
        {'A', "A", "A"},
        {'A' | ShortCutBit::Ctrl | ShortCutBit::Shift | ShortCutBit::Alt, "Ctrl+Shift+Alt+A",
         "Ctrl+Shift+Alt+A"},
        {VKey::Left, "Seta esquerda", "Left arrow"},
        {VKey::Left | ShortCutBit::Numpad, "Num 4", "Num 4"},
        {VKey::Return | ShortCutBit::Numpad, "Num Enter", "Num Enter"},
        {VKey::Space | ShortCutBit::Shift, "Shift+Espaço", "Shift+Space"},
        {VKey::F1 + 5, "F6", "F6"},
        {VKey::Numpad0 + 7, "Num 7", "Num 7"},
        {0xBA, "ç", "ç"},
        {0xE9, "$E9", "$E9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        SetLanguage(Language::Portuguese);
        EXPECT_EQ(PressKeyName(c.word, brazilian), c.portuguese);
        SetLanguage(Language::English);
        EXPECT_EQ(PressKeyName(c.word, brazilian), c.english);
    }
    SetLanguage(Language::Portuguese);
}

TEST(PressKey, TheWordKeepsTheKeyTheKeypadAndTheModifiers) {
    const PressedKey key = PressedKeyOf(VKey::Up | ShortCutBit::Numpad | ShortCutBit::Alt);
    EXPECT_EQ(key.code, VKey::Up);
    EXPECT_TRUE(key.numpad);
    EXPECT_TRUE(key.alt);
    EXPECT_FALSE(key.ctrl || key.shift);
    EXPECT_EQ(PressKeyWord(key), VKey::Up | ShortCutBit::Numpad | ShortCutBit::Alt);
    EXPECT_EQ(PressKeyWord(PressedKeyOf(ShortCutBit::Shift)), 0) << "modifiers without a key are no key";
}

TEST(KeyRepeat, AHeldKeyRepeatsAtTheSystemsKeyboardDelayAndSpeed) {
    struct Case {
        int delay;
        int speed;
        KeyRepeatRate expected;
    };
    const Case cases[] = {
        {0, 0, {250, 400}},  // the slowest speed: 2.5 a second
        {1, 31, {500, 33}},  // Windows' defaults: about 30 a second
        {3, 15, {1000, 63}}, // halfway
        {-1, 99, {250, 33}}, // out of range: the nearest setting
        {7, -4, {1000, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.delay) + "/" + std::to_string(c.speed));
        EXPECT_EQ(KeyRepeatRateOf(c.delay, c.speed), c.expected);
    }
}
