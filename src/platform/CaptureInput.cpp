#include "platform/CaptureInput.h"

void CaptureInput::Down(Input input, TPoint at) {
    if (Held(input))
        return;
    held_ |= Bit(input);
    switch (input) {
    case Input::Left:
        pressedAt_ = at;
        break;
    case Input::Enter:
        Decide(at);
        break;
    case Input::Escape:
        Decide(std::nullopt);
        break;
    case Input::Right: // cancels at its release, as a click does
        break;
    }
}

void CaptureInput::Up(Input input) {
    if (!Held(input))
        return;
    held_ &= ~Bit(input);
    if (input == Input::Left)
        Decide(pressedAt_);
    else if (input == Input::Right)
        Decide(std::nullopt);
}

void CaptureInput::Decide(std::optional<TPoint> picked) {
    if (decided_)
        return;
    decided_ = true;
    picked_ = picked;
}
