#include "platform/MouseHotKeyFilter.h"

#include <algorithm>

namespace {
constexpr std::uint8_t kFirstButton = 4; // VK_MBUTTON
constexpr std::uint8_t kLastButton = 6;  // VK_XBUTTON2
} // namespace

void MouseHotKeyFilter::Bind(int id, std::uint8_t button, std::uint32_t modFlags) {
    Unbind(id);
    bindings_.push_back({id, button, modFlags});
}

void MouseHotKeyFilter::Unbind(int id) {
    std::erase_if(bindings_, [id](const Binding& binding) { return binding.id == id; });
}

bool MouseHotKeyFilter::Bound(int id) const {
    return std::ranges::any_of(bindings_, [id](const Binding& binding) { return binding.id == id; });
}

MouseHotKeyFilter::ButtonState* MouseHotKeyFilter::StateOf(std::uint8_t button) {
    return button >= kFirstButton && button <= kLastButton ? &buttons_[button - kFirstButton] : nullptr;
}

MouseHookDecision MouseHotKeyFilter::Decide(const MouseButtonEvent& event) {
    ButtonState* state = StateOf(event.button);
    // Tapwick's own clicks are never a hotkey, and leave what the filter knows as it was.
    if (!state || event.marked)
        return {};
    if (!event.down) {
        // A release whose press was not taken belongs to the program under the pointer.
        if (state->swallowedFor == 0)
            return {};
        state->swallowedFor = 0;
        return {true, 0};
    }
    // A press while the button is still down as a hotkey is the same press over again.
    if (state->swallowedFor != 0)
        return {true, 0};
    const auto binding = std::ranges::find_if(bindings_, [&](const Binding& b) {
        return b.button == event.button && b.modFlags == event.modFlags;
    });
    if (binding == bindings_.end())
        return {};
    state->swallowedFor = binding->id;
    if (state->firedOnce && event.timeMs - state->lastFiredMs < kBounceMs)
        return {true, 0};
    state->firedOnce = true;
    state->lastFiredMs = event.timeMs;
    return {true, binding->id};
}

bool MouseHotKeyFilter::ButtonDown(std::uint8_t button) {
    const ButtonState* state = StateOf(button);
    return state && state->swallowedFor != 0;
}

void MouseHotKeyFilter::Forget() {
    for (ButtonState& state : buttons_)
        state.swallowedFor = 0;
}
