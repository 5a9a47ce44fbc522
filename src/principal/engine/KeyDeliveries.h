#pragma once
// A key stroke as each delivery path spells it: a synthesized keyboard event, which carries the scan code
// (never a character), or a key message to a background window, with the lParam a real key gives it.
#include "principal/engine/KeyChord.h"
#include "principal/engine/KeyScanCodes.h"

#include <cstdint>
#include <set>

struct KeyInput {
    // The virtual-key code: with KeyEventFlag::ScanCode Windows takes the key from the scan code alone and
    // ignores it, but Wine does not translate the scan code, and takes this.
    std::uint8_t code = 0;
    std::uint8_t scan = 0;
    std::uint32_t flags = 0; // KeyEventFlag
    friend bool operator==(const KeyInput&, const KeyInput&) = default;
};

[[nodiscard]] KeyInput KeyInputOf(const KeyStroke& stroke, const KeyScan& scan);

struct KeyMessage {
    std::uint32_t message = 0;
    std::uint32_t wParam = 0;
    std::uint32_t lParam = 0;
    friend bool operator==(const KeyMessage&, const KeyMessage&) = default;
};

// The messages of one window's key strokes: it keeps which keys they hold down, for the previous-state
// bit and for the messages that Alt turns into system ones.
class KeyMessageWriter {
public:
    [[nodiscard]] KeyMessage Write(const KeyStroke& stroke, const KeyScan& scan);

private:
    [[nodiscard]] bool Holds(std::uint8_t left, std::uint8_t right) const;

    std::set<std::uint8_t> down_;
};
