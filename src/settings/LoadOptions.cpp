#include "settings/LoadOptions.h"

#include "settings/AutoStart.h"
#include "settings/OptionRows.h"
#include "settings/OptionsKey.h"
#include "settings/Registry.h"

bool LoadOptions(IRegistryStore& store, TOptionControls& into, bool secondInstance) {
    into.ckbEsconder.SetChecked(false);
    into.ckbExibir.SetChecked(false);
    into.ckbIniciaWindows.SetChecked(false);

    // Checking the box rewrites the entry, so that it follows the executable to where it runs from now.
    if (AutoStartEntryExists(store, secondInstance))
        into.ckbIniciaWindows.SetChecked(true);

    TRegistry registry(store);
    // A second copy without options of its own yet reads the first copy's.
    const bool fallback = secondInstance && !registry.KeyExists(OptionsKeyPath(true));
    registry.OpenKey(OptionsKeyPath(secondInstance && !fallback), false);
    for (const OptionRow* row : kLoadOrder)
        if (registry.ValueExists(row->stored.name))
            LoadOption(registry, *row, into);
    return fallback;
}
