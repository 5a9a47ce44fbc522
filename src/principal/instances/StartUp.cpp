// The main window's creation: the instance slot, the options and the hotkeys.
#include "principal/Principal.h"
#include "principal/instances/InstanceSlot.h"

void TfrmPrincipal::FormCreate() {
    const InstanceSlot slot = ClaimInstanceSlot(Platform().claims);
    FSecondInstance = slot == InstanceSlot::Second;
    if (slot == InstanceSlot::None) {
        // A third copy leaves before it reads options or takes hotkeys.
        Platform().app.Terminate();
        return;
    }
    const bool borrowedFirstSlotOptions = LoadOptions();
    SetupHotKeys(true, borrowedFirstSlotOptions);
}
