#include "principal/engine/KeyDeliveries.h"

#include "platform/Keys.h"

namespace {

// A key message names a modifier without its side, as the keyboard's own do.
std::uint8_t MessageCode(std::uint8_t code) {
    switch (code) {
    case VKey::LShift:
    case VKey::RShift:
        return VKey::Shift;
    case VKey::LControl:
    case VKey::RControl:
        return VKey::Control;
    case VKey::LMenu:
    case VKey::RMenu:
        return VKey::Menu;
    default:
        return code;
    }
}

namespace LParamBit {
constexpr std::uint32_t Extended = 1u << 24;
constexpr std::uint32_t AltContext = 1u << 29;
constexpr std::uint32_t WasDown = 1u << 30;
constexpr std::uint32_t Released = 1u << 31;
} // namespace LParamBit

constexpr std::uint8_t kF10 = VKey::F1 + 9;

} // namespace

KeyInput KeyInputOf(const KeyStroke& stroke, const KeyScan& scan) {
    std::uint32_t flags =
        (scan.extended ? KeyEventFlag::ExtendedKey : 0) | (stroke.up ? KeyEventFlag::KeyUp : 0);
    return {stroke.code, scan.scan, scan.byCode ? flags : flags | KeyEventFlag::ScanCode};
}

bool KeyMessageWriter::Holds(std::uint8_t left, std::uint8_t right) const {
    return down_.count(left) || down_.count(right);
}

KeyMessage KeyMessageWriter::Write(const KeyStroke& stroke, const KeyScan& scan) {
    const bool wasDown = down_.count(stroke.code) != 0;
    // Alt and Ctrl as they stand while the key goes down, or before it comes up.
    if (!stroke.up)
        down_.insert(stroke.code);
    const bool alt = Holds(VKey::LMenu, VKey::RMenu);
    const bool ctrl = Holds(VKey::LControl, VKey::RControl);
    if (stroke.up)
        down_.erase(stroke.code);

    const bool system = !ctrl && (alt || stroke.code == kF10);
    std::uint32_t message =
        stroke.up ? (system ? Msg::SysKeyUp : Msg::KeyUp) : (system ? Msg::SysKeyDown : Msg::KeyDown);
    const bool altContext = alt && !(stroke.up && MessageCode(stroke.code) == VKey::Menu);
    const std::uint32_t lParam =
        1u | (static_cast<std::uint32_t>(scan.scan) << 16) | (scan.extended ? LParamBit::Extended : 0) |
        (altContext ? LParamBit::AltContext : 0) | (stroke.up || wasDown ? LParamBit::WasDown : 0) |
        (stroke.up ? LParamBit::Released : 0);
    return {message, MessageCode(stroke.code), lParam};
}
