#pragma once
// The slot's start-with-Windows entry: a value named after the slot in the Run key, holding the quoted
// path of the executable.
#include "platform/Controls.h"
#include "platform/RegistryStore.h"

#include <string>

// Whether the slot's entry exists, whatever its type or data.
bool AutoStartEntryExists(IRegistryStore& store, bool secondInstance);

// Makes the entry follow the box: checked writes it with exePath in double quotes, unchecked deletes it.
// A refused write raises the registry error.
void ApplyAutoStartEntry(IRegistryStore& store, const TCheckBox& box, bool secondInstance,
                         const std::string& exePath);
