#include "principal/engine/FieldNumber.h"

#include "platform/Convert.h"

FieldNumber::FieldNumber(const TEdit& field) : value(field.Text().empty() ? 0 : StrToInt(field.Text())) {}
