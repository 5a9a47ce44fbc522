#pragma once
// A second copy that borrowed the first copy's options moves each hotkey onto other modifiers, so that
// both copies can hold their keys at once. Combinations and the Windows key stay as they are.
#include "platform/Controls.h"
#include "platform/Types.h"

#include <cstdint>
#include <utility>

// On the modifier flags of a registration.
constexpr std::uint32_t SecondSlotModFlags(std::uint32_t flags) {
    switch (flags) {
    case 0:
    case ModFlag::Alt:
    case ModFlag::Control:
        return ModFlag::Shift;
    case ModFlag::Shift:
        return ModFlag::Control;
    default:
        return flags;
    }
}

// On a shortcut value, as the second copy registers it.
constexpr TShortCut SecondSlotShortCut(TShortCut value) {
    constexpr std::pair<TShortCut, std::uint32_t> kBits[] = {{ShortCutBit::Shift, ModFlag::Shift},
                                                             {ShortCutBit::Ctrl, ModFlag::Control},
                                                             {ShortCutBit::Alt, ModFlag::Alt}};
    std::uint32_t flags = 0;
    for (const auto& [bit, flag] : kBits)
        if (value & bit)
            flags |= flag;
    flags = SecondSlotModFlags(flags);
    auto shifted =
        static_cast<TShortCut>(value & ~(ShortCutBit::Shift | ShortCutBit::Ctrl | ShortCutBit::Alt));
    for (const auto& [bit, flag] : kBits)
        if (flags & flag)
            shifted = static_cast<TShortCut>(shifted | bit);
    return shifted;
}
