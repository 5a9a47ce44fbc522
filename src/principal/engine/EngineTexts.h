#pragma once
// What the click engine shows that depends on the run: the status line and the message of a period too
// short for double or triple clicks.
#include "principal/engine/RunKind.h"
#include "settings/Texts.h"

#include <cstdint>
#include <string>

// The status line while a run of that kind goes on; none: while no run does.
[[nodiscard]] inline const char* RunStatus(RunKind kind) {
    switch (kind) {
    case RunKind::Left:
        return Tr(Txt::StatusLeft);
    case RunKind::Right:
        return Tr(Txt::StatusRight);
    case RunKind::Middle:
        return Tr(Txt::StatusMiddle);
    case RunKind::Key:
    case RunKind::None:
        break;
    }
    return Tr(Txt::StatusOff);
}

// The status line while a key run goes on, with the key's name.
[[nodiscard]] inline std::string KeyRunStatus(const std::string& keyName) {
    return Tr(Txt::StatusKey, keyName);
}

// An advanced period too short for double or triple clicks, with the least one.
[[nodiscard]] inline std::string MultiClickPeriodTooShort(int clicksPerEvent, std::int64_t leastMs) {
    return Tr(clicksPerEvent == 2 ? Txt::DoubleClickPeriodTooShort : Txt::TripleClickPeriodTooShort,
              std::to_string(leastMs));
}
