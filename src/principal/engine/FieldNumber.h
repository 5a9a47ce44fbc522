#pragma once
// The value of a number option, typed: read from its field once, when the run takes its options, rather
// than from the field's text at every event.
#include "platform/Controls.h"

#include <cstdint>

struct FieldNumber {
    FieldNumber(std::int32_t number = 0) : value(number) {}
    // The field's number: 0 for an empty field. A text that is not a number raises EConvertError.
    FieldNumber(const TEdit& field);

    std::int32_t value;
};
