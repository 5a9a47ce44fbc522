#include "settings/PressKey.h"

#include "platform/Keys.h"
#include "settings/Language.h"

#include <cstdio>

namespace {

struct NamedKey {
    std::uint8_t code;
    bool numpad;
    UiText name;
};

// The keys whose name is a word rather than what they type.
constexpr NamedKey kNamedKeys[] = {
    {VKey::Back, false, {"Backspace", "Backspace"}},
    {VKey::Tab, false, {"Tab", "Tab"}},
    {VKey::Clear, false, {"Clear", "Clear"}},
    {VKey::Clear, true, {"Num 5", "Num 5"}},
    {VKey::Return, false, {"Enter", "Enter"}},
    {VKey::Return, true, {"Num Enter", "Num Enter"}},
    {VKey::Shift, false, {"Shift", "Shift"}},
    {VKey::Control, false, {"Ctrl", "Ctrl"}},
    {VKey::Menu, false, {"Alt", "Alt"}},
    {VKey::Pause, false, {"Pause", "Pause"}},
    {VKey::Capital, false, {"Caps Lock", "Caps Lock"}},
    {VKey::Escape, false, {"Esc", "Esc"}},
    {VKey::Space, false, {"Espaço", "Space"}},
    {VKey::Prior, false, {"Page Up", "Page Up"}},
    {VKey::Prior, true, {"Num 9", "Num 9"}},
    {VKey::Next, false, {"Page Down", "Page Down"}},
    {VKey::Next, true, {"Num 3", "Num 3"}},
    {VKey::End, false, {"End", "End"}},
    {VKey::End, true, {"Num 1", "Num 1"}},
    {VKey::Home, false, {"Home", "Home"}},
    {VKey::Home, true, {"Num 7", "Num 7"}},
    {VKey::Left, false, {"Seta esquerda", "Left arrow"}},
    {VKey::Left, true, {"Num 4", "Num 4"}},
    {VKey::Up, false, {"Seta acima", "Up arrow"}},
    {VKey::Up, true, {"Num 8", "Num 8"}},
    {VKey::Right, false, {"Seta direita", "Right arrow"}},
    {VKey::Right, true, {"Num 6", "Num 6"}},
    {VKey::Down, false, {"Seta abaixo", "Down arrow"}},
    {VKey::Down, true, {"Num 2", "Num 2"}},
    {VKey::Snapshot, false, {"Print Screen", "Print Screen"}},
    {VKey::Insert, false, {"Insert", "Insert"}},
    {VKey::Insert, true, {"Num 0", "Num 0"}},
    {VKey::Delete, false, {"Delete", "Delete"}},
    {VKey::Delete, true, {"Num ,", "Num ."}},
    {VKey::LWin, false, {"Windows esquerda", "Left Windows"}},
    {VKey::RWin, false, {"Windows direita", "Right Windows"}},
    {VKey::Apps, false, {"Menu", "Menu"}},
    {VKey::Multiply, false, {"Num *", "Num *"}},
    {VKey::Add, false, {"Num +", "Num +"}},
    {VKey::Subtract, false, {"Num -", "Num -"}},
    {VKey::Decimal, false, {"Num ,", "Num ."}},
    {VKey::Divide, false, {"Num /", "Num /"}},
    {VKey::NumLock, false, {"Num Lock", "Num Lock"}},
    {VKey::Scroll, false, {"Scroll Lock", "Scroll Lock"}},
    {VKey::LShift, false, {"Shift esquerdo", "Left Shift"}},
    {VKey::RShift, false, {"Shift direito", "Right Shift"}},
    {VKey::LControl, false, {"Ctrl esquerdo", "Left Ctrl"}},
    {VKey::RControl, false, {"Ctrl direito", "Right Ctrl"}},
    {VKey::LMenu, false, {"Alt esquerdo", "Left Alt"}},
    {VKey::RMenu, false, {"Alt direito", "Right Alt"}},
};

std::string KeyOnlyName(const PressedKey& key, const KeyCharacter& character) {
    for (const NamedKey& named : kNamedKeys)
        if (named.code == key.code && named.numpad == key.numpad)
            return Tr(named.name);
    if (key.code >= VKey::Numpad0 && key.code <= VKey::Numpad9)
        return "Num " + std::to_string(key.code - VKey::Numpad0);
    if (key.code >= VKey::F1 && key.code <= VKey::F24)
        return "F" + std::to_string(key.code - VKey::F1 + 1);
    if ((key.code >= '0' && key.code <= '9') || (key.code >= 'A' && key.code <= 'Z'))
        return std::string(1, static_cast<char>(key.code));
    std::string typed = character ? character(key.code) : std::string();
    if (!typed.empty() && static_cast<unsigned char>(typed.front()) > ' ')
        return typed;
    char code[8];
    std::snprintf(code, sizeof code, "$%02X", key.code);
    return code;
}

} // namespace

TShortCut PressKeyOf(const TOptionControls& options) {
    const std::string& text = options.edtTecla.Text();
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int word = std::stoi(text);
    return word > 0xFFFF ? 0 : static_cast<TShortCut>(word);
}

PressedKey PressedKeyOf(TShortCut word) {
    return {static_cast<std::uint8_t>(word & 0xFF), (word & ShortCutBit::Numpad) != 0,
            (word & ShortCutBit::Shift) != 0, (word & ShortCutBit::Ctrl) != 0,
            (word & ShortCutBit::Alt) != 0};
}

TShortCut PressKeyWord(const PressedKey& key) {
    if (key.code == 0)
        return 0;
    return static_cast<TShortCut>(key.code | (key.numpad ? ShortCutBit::Numpad : 0) |
                                  (key.shift ? ShortCutBit::Shift : 0) | (key.ctrl ? ShortCutBit::Ctrl : 0) |
                                  (key.alt ? ShortCutBit::Alt : 0));
}

std::string PressKeyName(TShortCut word, const KeyCharacter& character) {
    const PressedKey key = PressedKeyOf(word);
    if (key.code == 0)
        return {};
    std::string name;
    if (key.ctrl)
        name += "Ctrl+";
    if (key.shift)
        name += "Shift+";
    if (key.alt)
        name += "Alt+";
    return name + KeyOnlyName(key, character);
}
