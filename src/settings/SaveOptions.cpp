#include "settings/SaveOptions.h"

#include "settings/OptionValues.h"
#include "settings/Registry.h"

void SaveOptions(IRegistryStore& store, const TOptionControls& from, bool secondInstance) {
    TRegistry registry(store);
    // Always the slot's own key, also for a second copy that read the first copy's options at start.
    registry.OpenKey(OptionsKeyPath(secondInstance), true);
    for (const OptionValue& value : kSaveOrder)
        SaveOptionValue(registry, value, from);
}
