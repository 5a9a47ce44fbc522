#pragma once
// A paste into an edit field puts there only what typing could: each character of the pasted text
// passes the field's key filter as if typed, line breaks and other control characters are dropped,
// and the field's MaxLength holds as it does for typing.
#include "platform/Controls.h"

#include <cstddef>
#include <string>
#include <string_view>

// The part of pasted (characters of the system's code page) that goes into the field, where kept
// characters of its text stay beside it (those outside the selection that the paste replaces).
[[nodiscard]] std::string TypeablePart(TEdit& field, std::string_view pasted, std::size_t kept);
