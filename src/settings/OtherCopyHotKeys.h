#pragma once
// The hotkeys of the other copy of Tapwick, while one runs: read from its slot's options key.
#include "platform/Controls.h"
#include "platform/RegistryStore.h"
#include "platform/SessionClaims.h"

#include <vector>

// The shortcuts the other copy holds, its profiles' included (empty fields left out), with each modifier
// too for a plain key when its hotkeys hold while a modifier is down; none while no other copy runs. A
// value it cannot read counts as its default, as it does for that copy. A second copy that has no key of
// its own yet runs on this copy's stored options, moved onto other modifiers at its start.
[[nodiscard]] std::vector<TShortCut> OtherCopyHotKeys(IRegistryStore& store, ISessionClaims& claims,
                                                      bool secondInstance);
