#include "settings/ShortCutKeys.h"

#include "settings/Texts.h"

#include <iterator>

namespace {
constexpr TShortCut kModifierBits = ShortCutBit::Shift | ShortCutBit::Ctrl | ShortCutBit::Alt;

enum class Naming { OwnCharacter, Fixed, Numbered, Translated };

// A run of keys of one kind, named alike.
struct KeyRange {
    std::uint8_t first;
    std::uint8_t last;
    KeyKind kind;
    Naming naming;
    const char* name = "";  // Fixed: the name; Numbered: what goes before the number
    int firstNumber = 0;    // Numbered: the number of the first key
    UiText word = {"", ""}; // Translated: the name in each language
};

constexpr KeyRange Chars(std::uint8_t first, std::uint8_t last) {
    return {first, last, KeyKind::TypingKey, Naming::OwnCharacter};
}
constexpr KeyRange Numbered(std::uint8_t first, std::uint8_t last, KeyKind kind, const char* prefix,
                            int firstNumber) {
    return {first, last, kind, Naming::Numbered, prefix, firstNumber};
}
constexpr KeyRange Named(std::uint8_t first, std::uint8_t last, KeyKind kind, const char* name) {
    return {first, last, kind, Naming::Fixed, name};
}
constexpr KeyRange Named(std::uint8_t key, KeyKind kind, const char* name) {
    return Named(key, key, kind, name);
}
constexpr KeyRange Worded(std::uint8_t key, KeyKind kind, UiText word) {
    return {key, key, kind, Naming::Translated, "", 0, word};
}

constexpr KeyKind Typing = KeyKind::TypingKey, Other = KeyKind::OtherKey, Modifier = KeyKind::Modifier,
                  Button = KeyKind::MouseButton, Pointer = KeyKind::PointerButton;

constexpr KeyRange kKeys[] = {
    Named(0x01, 0x02, Pointer, ""),
    Worded(0x04, Button, Txt::MiddleButton),
    Worded(0x05, Button, Txt::SideButton1),
    Worded(0x06, Button, Txt::SideButton2),
    Named(0x08, Typing, "Backspace"),
    Named(0x09, Typing, "Tab"),
    Named(0x0C, Other, "Clear"),
    Named(0x0D, Typing, "Enter"),
    Named(0x10, Modifier, "Shift"),
    Named(0x11, Modifier, "Ctrl"),
    Named(0x12, Modifier, "Alt"),
    Named(0x13, Other, "Pause"),
    Named(0x14, Other, "Caps Lock"),
    Named(0x1B, Typing, "Esc"),
    Worded(0x20, Typing, Txt::SpaceKey),
    Named(0x21, Other, "Page Up"),
    Named(0x22, Other, "Page Down"),
    Named(0x23, Other, "End"),
    Named(0x24, Other, "Home"),
    Worded(0x25, Other, Txt::LeftArrow),
    Worded(0x26, Other, Txt::UpArrow),
    Worded(0x27, Other, Txt::RightArrow),
    Worded(0x28, Other, Txt::DownArrow),
    Named(0x2C, Other, "Print Screen"),
    Named(0x2D, Other, "Insert"),
    Named(0x2E, Other, "Delete"),
    Chars(0x30, 0x39),
    Chars(0x41, 0x5A),
    Named(0x5B, 0x5C, Modifier, "Windows"),
    Named(0x5D, Other, "Menu"),
    Numbered(0x60, 0x69, Typing, "Num ", 0),
    Named(0x6A, Typing, "Num *"),
    Named(0x6B, Typing, "Num +"),
    Named(0x6D, Typing, "Num -"),
    Named(0x6E, Typing, "Num ."),
    Named(0x6F, Typing, "Num /"),
    Numbered(0x70, 0x87, Other, "F", 1),
    Named(0x90, Other, "Num Lock"),
    Named(0x91, Other, "Scroll Lock"),
    Named(0xA0, 0xA1, Modifier, "Shift"),
    Named(0xA2, 0xA3, Modifier, "Ctrl"),
    Named(0xA4, 0xA5, Modifier, "Alt"),
    Named(0xAD, Other, "Mute"),
    Named(0xAE, Other, "Volume Down"),
    Named(0xAF, Other, "Volume Up"),
    Named(0xB0, Other, "Next Track"),
    Named(0xB1, Other, "Previous Track"),
    Named(0xB2, Other, "Stop Media"),
    Named(0xB3, Other, "Play/Pause"),
    // The punctuation keys, by what they type on a US keyboard.
    Named(0xBA, Typing, ";"),
    Named(0xBB, Typing, "="),
    Named(0xBC, Typing, ","),
    Named(0xBD, Typing, "-"),
    Named(0xBE, Typing, "."),
    Named(0xBF, Typing, "/"),
    Named(0xC0, Typing, "`"),
    // The two keys a Brazilian ABNT keyboard adds.
    Named(0xC1, Typing, "ABNT /"),
    Named(0xC2, Typing, "ABNT Num ."),
    Named(0xDB, Typing, "["),
    Named(0xDC, Typing, "\\"),
    Named(0xDD, Typing, "]"),
    Named(0xDE, Typing, "'"),
    Named(0xE2, Typing, "<>"),
};

const KeyRange* Find(std::uint8_t key) {
    for (const KeyRange& range : kKeys)
        if (key >= range.first && key <= range.last)
            return &range;
    return nullptr;
}

int ModifierCount(TShortCut value) {
    return ((value & ShortCutBit::Shift) != 0) + ((value & ShortCutBit::Ctrl) != 0) +
           ((value & ShortCutBit::Alt) != 0);
}
} // namespace

KeyKind KindOfKey(std::uint8_t virtualKey) {
    const KeyRange* range = Find(virtualKey);
    return range ? range->kind : KeyKind::Unknown;
}

bool IsMouseButton(TShortCut value) {
    return KindOfKey(static_cast<std::uint8_t>(value & 0xFF)) == KeyKind::MouseButton;
}

std::string KeyName(std::uint8_t virtualKey) {
    const KeyRange* range = Find(virtualKey);
    if (!range)
        return {};
    switch (range->naming) {
    case Naming::OwnCharacter:
        return std::string(1, static_cast<char>(virtualKey));
    case Naming::Fixed:
        return range->name;
    case Naming::Numbered:
        return range->name + std::to_string(virtualKey - range->first + range->firstNumber);
    case Naming::Translated:
        return Tr(range->word);
    }
    return {};
}

std::string ShortCutText(TShortCut value) {
    std::string text;
    if (value & ShortCutBit::Ctrl)
        text += "Ctrl+";
    if (value & ShortCutBit::Shift)
        text += "Shift+";
    if (value & ShortCutBit::Alt)
        text += "Alt+";
    return text + KeyName(static_cast<std::uint8_t>(value & 0xFF));
}

std::string OwnFieldName(TShortCut value) {
    return IsMouseButton(value) ? ShortCutText(value) : std::string();
}

HotKeyVerdict JudgeHotKey(TShortCut value) {
    if (ModifierCount(value) > 1)
        return HotKeyVerdict::Refused;
    const auto key = static_cast<std::uint8_t>(value & 0xFF);
    // A modifier without a key is what the field holds while the user is still pressing the chord.
    if (key == 0)
        return HotKeyVerdict::Accepted;
    switch (KindOfKey(key)) {
    case KeyKind::MouseButton:
    case KeyKind::OtherKey:
        return HotKeyVerdict::Accepted;
    case KeyKind::TypingKey:
        return (value & kModifierBits) == 0 ? HotKeyVerdict::Warned : HotKeyVerdict::Accepted;
    default:
        return HotKeyVerdict::Refused;
    }
}

bool IsStorableKey(TShortCut value) {
    const auto key = static_cast<std::uint8_t>(value & 0xFF);
    if (key == 0)
        return true;
    const KeyKind kind = KindOfKey(key);
    return kind != KeyKind::Unknown && kind != KeyKind::PointerButton && kind != KeyKind::Modifier;
}
