#pragma once
#include "platform/Controls.h"

#include <cstdint>

// Counts one click against the limit in the field (an empty field is set to "0"; 0 or less means no limit,
// and nothing is counted). True when the count has reached the limit. A field that is not a number
// raises EConvertError.
[[nodiscard]] bool CountClick(TEdit& limitField, std::int32_t& count);
