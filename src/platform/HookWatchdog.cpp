#include "platform/HookWatchdog.h"

void HookWatchdog::HookHeard() {
    unheardSince_.reset();
}

bool HookWatchdog::InputArrived(std::uint32_t nowMs) {
    // After a quiet second the count starts again: the hook may hear this one just after it comes.
    if (!unheardSince_ || nowMs - lastInputMs_ >= kSilenceMs)
        unheardSince_ = nowMs;
    lastInputMs_ = nowMs;
    return nowMs - *unheardSince_ >= kSilenceMs;
}

void HookWatchdog::Installed() {
    unheardSince_.reset();
}
