#pragma once
// The instance slot a copy holds: claimed, not counted, among the copies of its own logon session, so
// that two copies started together never share a slot and a copy started while slot 1 is free takes it.
#include "platform/SessionClaims.h"
#include "settings/SlotNames.h"

enum class InstanceSlot { First, Second, None };

// Slot 1 where it is free, else slot 2; None when copies of this session hold both.
InstanceSlot ClaimInstanceSlot(ISessionClaims& claims);
