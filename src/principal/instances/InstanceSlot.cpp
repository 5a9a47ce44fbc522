#include "principal/instances/InstanceSlot.h"

InstanceSlot ClaimInstanceSlot(ISessionClaims& claims) {
    if (claims.Claim(kSlotClaimNames[0]))
        return InstanceSlot::First;
    if (claims.Claim(kSlotClaimNames[1]))
        return InstanceSlot::Second;
    return InstanceSlot::None;
}
