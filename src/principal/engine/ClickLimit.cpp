#include "principal/engine/ClickLimit.h"

#include "platform/Convert.h"

bool CountClick(TEdit& limitField, std::int32_t& count) {
    if (limitField.Text().empty())
        limitField.SetText("0");
    const std::int32_t limit = StrToInt(limitField.Text());
    if (limit <= 0)
        return false;
    ++count;
    return count >= limit;
}
