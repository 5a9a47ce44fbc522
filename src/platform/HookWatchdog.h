#pragma once
// Tells when the low-level mouse hook has gone deaf. Windows removes a hook that once answered too slowly,
// and says nothing: mouse input then keeps arriving (seen apart from the hook) while the hook hears none
// of it. Input that goes on unheard for a second asks for the hook to be installed again.
#include <cstdint>
#include <optional>

class HookWatchdog {
public:
    static constexpr std::uint32_t kSilenceMs = 1000;

    // The hook saw an event.
    void HookHeard();
    // Mouse input arrived at `nowMs` (a millisecond count that wraps); true when the hook must be installed
    // again.
    [[nodiscard]] bool InputArrived(std::uint32_t nowMs);
    // The hook was installed (again): it has missed nothing yet.
    void Installed();

private:
    // The first input that came since the hook last heard anything.
    std::optional<std::uint32_t> unheardSince_;
    std::uint32_t lastInputMs_ = 0;
};
