#include "settings/Periods.h"

#include "platform/Convert.h"

#include <algorithm>
#include <limits>

namespace {
// The fields are read one after the other, so the first one that is not a number is the one reported.
std::int64_t HoursMinutesSecondsMs(const TOptionControls& options) {
    const std::int64_t hours = StrToInt(options.edtDelayHoras.Text());
    const std::int64_t minutes = StrToInt(options.edtDelayMinutos.Text());
    const std::int64_t seconds = StrToInt(options.edtDelaySegundos.Text());
    return hours * 3'600'000 + minutes * 60'000 + seconds * 1'000;
}
} // namespace

std::int64_t RepressPeriodMs(const TOptionControls& options) {
    return HoursMinutesSecondsMs(options);
}

std::int64_t AdvancedPeriodMs(const TOptionControls& options) {
    const std::int64_t whole = HoursMinutesSecondsMs(options);
    return whole + StrToInt(options.edtDelayMiliSegundos.Text());
}

std::uint32_t TimerInterval(std::int64_t ms) {
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(ms, 0, std::numeric_limits<std::uint32_t>::max()));
}
