#pragma once
// A profile's options as registry values: the values of the option rows that belong in a profile,
// under the names and in the forms of the slot's key.
#include "settings/OptionControls.h"

#include <string>
#include <vector>

class TRegistry;
struct OptionRow;

// The rows a profile holds, in save order.
[[nodiscard]] std::vector<const OptionRow*> ProfileRows();

// Writes every option of the profile into the open key, whatever it holds.
void WriteProfileValues(TRegistry& registry, const TOptionControls& from);

// Reads the profile's options from the open key into `into`: each starts at its default, so that a value
// missing (written before its option existed) or unreadable leaves the default, never what `into` held.
// Returns the name of each value that could not be read, in load order.
[[nodiscard]] std::vector<std::string> ReadProfileValues(TRegistry& registry, TOptionControls& into);

// Copies the profile's options from one set into another, raising the target controls' events.
void CopyProfileOptions(const TOptionControls& from, TOptionControls& to);
