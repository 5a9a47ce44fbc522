#include "principal/hotkeys/ShortCut.h"

#include "platform/Types.h"
#include "settings/ShortCutKeys.h"

namespace {
struct MemberFlag {
    THKModifier member;
    std::uint32_t flag;
};
constexpr MemberFlag kMemberFlags[] = {
    {THKModifier::hkShift, ModFlag::Shift},
    {THKModifier::hkCtrl, ModFlag::Control},
    {THKModifier::hkAlt, ModFlag::Alt},
    {THKModifier::hkExt, ModFlag::Win},
};
} // namespace

std::string HotKeyName(TShortCut value) {
    return value > 0xFF ? std::string() : KeyName(static_cast<std::uint8_t>(value));
}

std::uint32_t ModifiersToModFlags(THKModifiers modifiers) {
    std::uint32_t flags = 0;
    for (const auto& mf : kMemberFlags)
        if (modifiers.Has(mf.member))
            flags |= mf.flag;
    return flags;
}

THKModifiers ModFlagsToModifiers(std::uint32_t flags) {
    for (const auto& mf : kMemberFlags)
        if (flags == mf.flag)
            return {mf.member};
    return {};
}

std::uint32_t RegisteredKeyCode(TShortCut value) {
    for (TShortCut modifier : {ShortCutBit::Alt, ShortCutBit::Ctrl, ShortCutBit::Shift})
        if ((value & 0xFF00) == modifier)
            return value & 0xFF;
    return value;
}
