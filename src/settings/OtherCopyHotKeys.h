#pragma once
// The hotkeys of the other copy of Tapwick, while one runs: read from its slot's options key.
#include "platform/Controls.h"
#include "platform/RegistryStore.h"
#include "platform/SessionClaims.h"

#include <vector>

// The shortcuts the other copy holds (empty fields left out); none while no other copy runs. A value it
// cannot read counts as its default, as it does for that copy. A second copy that has no key of its own
// yet runs on this copy's options, moved onto other modifiers at its start, and is not looked at.
[[nodiscard]] std::vector<TShortCut> OtherCopyHotKeys(IRegistryStore& store, ISessionClaims& claims,
                                                      bool secondInstance);
