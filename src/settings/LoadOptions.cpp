#include "settings/LoadOptions.h"

#include "settings/AutoStart.h"
#include "settings/OptionRows.h"
#include "settings/OptionsKey.h"
#include "settings/Registry.h"

#include <exception>

namespace {
template <class F> void SetAsideFailure(std::vector<std::string>& failures, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        failures.emplace_back(e.what());
    }
}
} // namespace

std::string LoadedOptions::Report() const {
    std::string report;
    for (const std::string& failure : failures)
        report += (report.empty() ? "" : "\r") + failure;
    return report;
}

LoadedOptions LoadOptions(IRegistryStore& store, TOptionControls& into, bool secondInstance) {
    LoadedOptions loaded;
    into.ckbEsconder.SetChecked(false);
    into.ckbExibir.SetChecked(false);
    into.ckbIniciaWindows.SetChecked(false);

    // Checking the box rewrites the entry, so that it follows the executable to where it runs from now.
    SetAsideFailure(loaded.failures, [&] {
        if (AutoStartEntryExists(store, secondInstance))
            into.ckbIniciaWindows.SetChecked(true);
    });

    TRegistry registry(store);
    // A second copy without options of its own yet reads the first copy's.
    loaded.borrowedFirstSlot = secondInstance && !registry.KeyExists(OptionsKeyPath(true));
    registry.OpenKey(OptionsKeyPath(secondInstance && !loaded.borrowedFirstSlot), false);
    for (const OptionRow* row : kLoadOrder)
        if (registry.ValueExists(row->stored.name))
            SetAsideFailure(loaded.failures, [&] { LoadOption(registry, *row, into); });
    return loaded;
}
