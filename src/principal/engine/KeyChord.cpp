#include "principal/engine/KeyChord.h"

#include "platform/Keys.h"

namespace {

struct Modifier {
    bool PressedKey::*chosen; // null: never part of a chosen combination
    std::uint8_t left;
    std::uint8_t right;
};

// In the order a chord presses them.
constexpr Modifier kModifiers[] = {
    {&PressedKey::ctrl, VKey::LControl, VKey::RControl},
    {&PressedKey::shift, VKey::LShift, VKey::RShift},
    {&PressedKey::alt, VKey::LMenu, VKey::RMenu},
    {nullptr, VKey::LWin, VKey::RWin},
};

// Its release alone, with no key between its press and it, opens the window's menu or the Start menu.
bool OpensMenu(std::uint8_t code) {
    return code == VKey::LMenu || code == VKey::RMenu || code == VKey::LWin || code == VKey::RWin;
}

} // namespace

KeyChord::KeyChord(const PressedKey& key, const UserHolds& userHolds) : key_(key) {
    for (const Modifier& modifier : kModifiers) {
        const bool chosen = modifier.chosen && key.*modifier.chosen;
        bool held = false;
        for (const std::uint8_t side : {modifier.left, modifier.right}) {
            if (side == key.code || !userHolds(side))
                continue;
            held = true;
            if (!chosen)
                lifted_.push_back(side);
        }
        if (chosen && !held)
            pressed_.push_back(modifier.left);
    }
}

std::vector<KeyStroke> KeyChord::Down() {
    std::vector<KeyStroke> strokes;
    if (!down_) {
        bool masked = false;
        for (const std::uint8_t code : lifted_) {
            if (OpensMenu(code) && !masked) {
                strokes.push_back({VKey::Mask, false, false});
                strokes.push_back({VKey::Mask, false, true});
                masked = true;
            }
            strokes.push_back({code, false, true});
        }
        for (const std::uint8_t code : pressed_)
            strokes.push_back({code, false, false});
    }
    strokes.push_back({key_.code, key_.numpad, false});
    down_ = true;
    return strokes;
}

std::vector<KeyStroke> KeyChord::Up(const UserHolds& userHolds) {
    if (!down_)
        return {};
    down_ = false;
    std::vector<KeyStroke> strokes{{key_.code, key_.numpad, true}};
    for (auto code = pressed_.rbegin(); code != pressed_.rend(); ++code)
        strokes.push_back({*code, false, true});
    for (auto code = lifted_.rbegin(); code != lifted_.rend(); ++code)
        if (userHolds(*code))
            strokes.push_back({*code, false, false});
    return strokes;
}
