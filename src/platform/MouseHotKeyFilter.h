#pragma once
// What the low-level mouse hook does with each event of the middle and side buttons: it matches the event
// against the mouse-button hotkeys, swallows a matched press and its release, and passes everything else
// untouched. Portable, so that its decisions are tested on the host; the hook calls it under a lock.
#include <cstdint>
#include <vector>

// One button event as the hook sees it.
struct MouseButtonEvent {
    std::uint8_t button = 0; // the virtual-key code: 4 middle, 5 side 1, 6 side 2
    bool down = false;
    bool marked = false; // synthesized by Tapwick itself
    std::uint32_t modFlags =
        0; // the modifier keys held, as system hotkey flags (Alt 1, Ctrl 2, Shift 4, Win 8)
    std::uint32_t timeMs = 0; // the event's time stamp, a millisecond count that wraps
};

struct MouseHookDecision {
    bool swallow = false;
    int fired = 0; // the identifier of the hotkey the press starts; 0: none
};

class MouseHotKeyFilter {
public:
    // Two presses of one button closer than this are one press that bounced.
    static constexpr std::uint32_t kBounceMs = 30;

    // The hotkey `id` is `button` pressed with exactly `modFlags` held.
    void Bind(int id, std::uint8_t button, std::uint32_t modFlags);
    void Unbind(int id);
    [[nodiscard]] bool Empty() const { return bindings_.empty(); }
    [[nodiscard]] bool Bound(int id) const;

    [[nodiscard]] MouseHookDecision Decide(const MouseButtonEvent& event);

    // The button went down as a hotkey and has not come up since: the system, which never saw the press,
    // thinks it up.
    [[nodiscard]] bool ButtonDown(std::uint8_t button);
    // The hook was installed anew: what it saw go down may have come up unseen, so nothing is held.
    void Forget();

private:
    struct Binding {
        int id;
        std::uint8_t button;
        std::uint32_t modFlags;
    };
    // What the filter knows of one button.
    struct ButtonState {
        int swallowedFor = 0; // the hotkey whose press was swallowed and whose release is awaited
        bool firedOnce = false;
        std::uint32_t lastFiredMs = 0;
    };
    ButtonState* StateOf(std::uint8_t button);

    std::vector<Binding> bindings_;
    ButtonState buttons_[3]; // middle, side 1, side 2
};
