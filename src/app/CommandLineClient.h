#pragma once
// The command line's side of a request: checks the arguments, hands the request to the running copy of
// the slot (starting one when none runs) and tells the user what went wrong.
#include "platform/RegistryStore.h"

#include <optional>

// Nothing when there are no arguments: the program starts as usual. Otherwise the exit code.
[[nodiscard]] std::optional<int> ActOnCommandLine(IRegistryStore& registry);
