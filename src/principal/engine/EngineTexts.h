#pragma once
// What the click engine shows that depends on the run: the status line and the message of a period too
// short for double or triple clicks.
#include "principal/engine/ClickButton.h"
#include "settings/Texts.h"

#include <cstdint>
#include <string>

// The status line while a run of that button goes on; none: while no run does.
[[nodiscard]] inline const char* RunStatus(ClickButton button) {
    switch (button) {
    case ClickButton::Left:
        return Tr(Txt::StatusLeft);
    case ClickButton::Right:
        return Tr(Txt::StatusRight);
    case ClickButton::Middle:
        return Tr(Txt::StatusMiddle);
    case ClickButton::None:
        break;
    }
    return Tr(Txt::StatusOff);
}

// An advanced period too short for double or triple clicks, with the least one.
[[nodiscard]] inline std::string MultiClickPeriodTooShort(int clicksPerEvent, std::int64_t leastMs) {
    return Tr(clicksPerEvent == 2 ? Txt::DoubleClickPeriodTooShort : Txt::TripleClickPeriodTooShort,
              std::to_string(leastMs));
}
