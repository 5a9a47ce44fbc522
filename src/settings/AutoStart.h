#pragma once
// The slot's start-with-Windows entry: a value named after the slot, holding the quoted path of the
// executable, in the machine-wide Run key (started at every user's logon) or in this user's own Run key
// (started at this user's logon). Anyone may read both; only an elevated process may change the
// machine-wide one, and only for an executable in a Program Files folder, so any other entry goes to the
// per-user key.
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/RegistryStore.h"

// Whether the slot's entry exists in either Run key, whatever its type or data.
bool AutoStartEntryExists(IRegistryStore& store, bool secondInstance);

// Makes the entry follow the box. Checked: each existing entry that does not yet hold the running
// executable's path in double quotes is rewritten with it where it is, except a machine-wide one this
// process may not change or that may not name this executable, which is left as it is; with none, a new
// one goes machine-wide where this process may write there and the executable lies in a Program Files
// folder, else to the per-user key. Unchecked: the entry is deleted from each Run key that holds it and
// may be changed. An entry that stays puts the box back on; when it stays for lack of rights, the error
// says that administrator rights are needed. A refused write raises the registry error.
void ApplyAutoStartEntry(IRegistryStore& store, TCheckBox& box, bool secondInstance, IApplication& app);
