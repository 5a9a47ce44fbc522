#include "principal/hotkeys/ShortCut.h"

#include "platform/Types.h"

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
    if (value < ShortCutKey::F1 || value > ShortCutKey::F12)
        return {};
    return "F" + std::to_string(value - ShortCutKey::F1 + 1);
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
        if (value >= modifier + ShortCutKey::F1 && value <= modifier + ShortCutKey::F13)
            return value - modifier;
    return value;
}
