#include "platform/Timer.h"

#include <exception>

TTimer::~TTimer() {
    if (scheduled_)
        scheduler_.Stop(*this);
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    Restart();
}

void TTimer::SetInterval(std::uint32_t intervalMs) {
    if (interval_ == intervalMs)
        return;
    interval_ = intervalMs;
    Restart();
}

void TTimer::Restart() {
    if (enabled_ && interval_ != 0) {
        scheduler_.Start(*this, interval_, jitter_);
        scheduled_ = true;
    } else if (scheduled_) {
        scheduler_.Stop(*this);
        scheduled_ = false;
    }
}

void TTimer::Fire() {
    if (enabled_ && OnTimer)
        OnTimer();
}

void TTimer::FireReportingErrors(IDialogs& errors) noexcept {
    try {
        Fire();
    } catch (const std::exception& e) {
        if (errorShown_)
            return;
        errorShown_ = true;
        try {
            errors.ShowError(e.what());
        } catch (...) {
        }
        errorShown_ = false;
    } catch (...) {
    }
}
