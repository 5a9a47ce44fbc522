#include "settings/OtherCopyHotKeys.h"

#include "settings/HotKeyOptions.h"
#include "settings/OptionRows.h"
#include "settings/OptionsKey.h"
#include "settings/ProfileKeys.h"
#include "settings/Registry.h"
#include "settings/SecondSlotShift.h"
#include "settings/SlotNames.h"

#include <exception>
#include <variant>

namespace {
// The rows the other copy's hotkeys come from: the hotkey fields, and whether they also hold with a
// modifier down.
bool HotKeyRowOf(const OptionRow& row) {
    if (std::holds_alternative<THotKey TOptionControls::*>(row.control))
        return true;
    const auto* box = std::get_if<TCheckBox TOptionControls::*>(&row.control);
    return box && *box == &TOptionControls::ckbAtalhosComModificadores;
}
} // namespace

std::vector<TShortCut> OtherCopyHotKeys(IRegistryStore& store, ISessionClaims& claims, bool secondInstance) {
    const bool other = !secondInstance;
    if (!claims.HeldElsewhere(kSlotClaimNames[other ? 1 : 0]))
        return {};
    TRegistry registry(store);
    // A second copy with no key of its own started on slot 1's options, its hotkeys shifted.
    const bool borrowed = other && !registry.KeyExists(OptionsKeyPath(true));
    TOptionControls options;
    if (registry.OpenKeyReadOnly(OptionsKeyPath(other && !borrowed))) {
        for (const OptionRow& row : kOptionRows) {
            if (!HotKeyRowOf(row) || !registry.ValueExists(row.stored.name))
                continue;
            try {
                LoadOption(registry, row, options);
            } catch (const std::exception&) {
                // That copy told its user at its start and runs on the default.
            }
        }
    }
    constexpr TShortCut kModifiers[] = {ShortCutBit::Shift, ShortCutBit::Ctrl, ShortCutBit::Alt};
    std::vector<TShortCut> held;
    // Held with every modifier too, as it registers them.
    const auto hold = [&](TShortCut value) {
        held.push_back(value);
        if (options.ckbAtalhosComModificadores.Checked() && value <= 0xFF)
            for (const TShortCut modifier : kModifiers)
                held.push_back(static_cast<TShortCut>(value | modifier));
    };
    for (const HotKeyOption& option : kHotKeyOptions)
        if (const TShortCut value = (options.*option.field).HotKey())
            hold(borrowed ? SecondSlotShortCut(value) : value);
    // A copy on borrowed options has no profile hotkeys: they are kept under its own key.
    if (!borrowed)
        for (const ProfileHotKeyEntry& profile : ProfileHotKeys(store, other))
            hold(profile.key);
    return held;
}
