#pragma once
// The strokes of one press of a key run's key: exactly the chosen combination, whatever the user holds.
// The user's modifiers that are not part of it (the Shift still held from a Shift+F6 hotkey) are lifted
// first, the chosen ones that are not down yet pressed, in the order Ctrl, Shift, Alt; after the key,
// those are released in the reverse order, and the lifted ones put back if the user still holds them.
#include "settings/PressKey.h"

#include <cstdint>
#include <functional>
#include <vector>

struct KeyStroke {
    std::uint8_t code = 0; // a modifier by the key of its side (left or right)
    bool numpad = false;
    bool up = false;
    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// Whether the user holds that key (a modifier by its side) down.
using UserHolds = std::function<bool(std::uint8_t code)>;

class KeyChord {
public:
    KeyChord(const PressedKey& key, const UserHolds& userHolds);

    // The modifiers, then the key down. Asked again (a held key repeating), the key's down alone.
    [[nodiscard]] std::vector<KeyStroke> Down();
    // The key up, then the modifiers this chord pressed, then the user's lifted ones that they still
    // hold; nothing when the key is not down. Afterwards no key of the chord is down.
    [[nodiscard]] std::vector<KeyStroke> Up(const UserHolds& userHolds);

private:
    PressedKey key_;
    std::vector<std::uint8_t> lifted_;
    std::vector<std::uint8_t> pressed_;
    bool down_ = false;
};
