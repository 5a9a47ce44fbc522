#pragma once
// The instance slot a copy holds: claimed, not counted, among the copies of its own logon session, so
// that two copies started together never share a slot and a copy started while slot 1 is free takes it.
#include "platform/SessionClaims.h"

enum class InstanceSlot { First, Second, None };

// What a copy holds, for the rest of its life, to occupy slot 1 and slot 2. The names carry the product,
// so that no other program's claim can be mistaken for one of them.
constexpr const char* kSlotClaimNames[] = {"Brookvane Tapwick slot 1", "Brookvane Tapwick slot 2"};

// Slot 1 where it is free, else slot 2; None when copies of this session hold both.
InstanceSlot ClaimInstanceSlot(ISessionClaims& claims);
