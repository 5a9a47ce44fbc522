#include "settings/SaveOptions.h"

#include "settings/OptionRows.h"
#include "settings/OptionsKey.h"
#include "settings/Registry.h"

void SaveOptions(IRegistryStore& store, const TOptionControls& from, bool secondInstance) {
    TRegistry registry(store);
    // Always the slot's own key, also for a second copy that read the first copy's options at start.
    registry.OpenKey(OptionsKeyPath(secondInstance), true);
    for (const OptionRow* row : kSaveOrder) {
        if (row->stored.onlyWhenUsed && HoldsDefault(*row, from) && !registry.ValueExists(row->stored.name))
            continue;
        SaveOption(registry, *row, from);
    }
}
