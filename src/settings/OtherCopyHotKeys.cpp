#include "settings/OtherCopyHotKeys.h"

#include "settings/HotKeyOptions.h"
#include "settings/OptionRows.h"
#include "settings/OptionsKey.h"
#include "settings/Registry.h"
#include "settings/SlotNames.h"

#include <exception>
#include <variant>

std::vector<TShortCut> OtherCopyHotKeys(IRegistryStore& store, ISessionClaims& claims, bool secondInstance) {
    const bool other = !secondInstance;
    if (!claims.HeldElsewhere(kSlotClaimNames[other ? 1 : 0]))
        return {};
    TRegistry registry(store);
    if (other && !registry.KeyExists(OptionsKeyPath(true)))
        return {};
    TOptionControls options;
    if (registry.OpenKeyReadOnly(OptionsKeyPath(other))) {
        for (const OptionRow& row : kOptionRows) {
            const auto* field = std::get_if<THotKey TOptionControls::*>(&row.control);
            if (!field || !registry.ValueExists(row.stored.name))
                continue;
            try {
                LoadOption(registry, row, options);
            } catch (const std::exception&) {
                // That copy told its user at its start and runs on the default.
            }
        }
    }
    std::vector<TShortCut> held;
    for (const HotKeyOption& option : kHotKeyOptions)
        if (const TShortCut value = (options.*option.field).HotKey())
            held.push_back(value);
    return held;
}
