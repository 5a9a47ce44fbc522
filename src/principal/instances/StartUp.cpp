// The main window's creation: the instance slot, the options and the hotkeys.
#include "principal/Principal.h"
#include "principal/instances/Instances.h"
#include "principal/instances/Slot.h"

void TfrmPrincipal::FormCreate() {
    constexpr std::int32_t kMostCopies = 2;
    const TInstanceCount instances = CountInstances(Platform().processes, kExeFileName, kMostCopies);
    FSecondInstance = instances.Found;
    if (instances.Count > kMostCopies) {
        // A third copy leaves before it reads options or takes hotkeys.
        Platform().app.Terminate();
        return;
    }
    const bool borrowedFirstSlotOptions = LoadOptions();
    SetupHotKeys(true, borrowedFirstSlotOptions);
    FLockedWnd = WindowHandle::None;
}
