#pragma once
// When a point capture ends and what it picked, from the buttons and keys it sees. It ends only once
// every button and key it saw go down is up again, whatever decided it, so that no lone release reaches
// the window beneath once it is gone.
#include "platform/Types.h"

#include <optional>

class CaptureInput {
public:
    enum class Input { Left, Right, Enter, Escape };

    // A button or key went down with the pointer over `at`, the point as it would be picked. The left
    // button picks at its release, Enter at once; the right button and Esc cancel. A key's repetition
    // changes nothing.
    void Down(Input input, TPoint at);
    // A button or key went up; an up whose down was not seen (the click that started the capture) is
    // nothing.
    void Up(Input input);
    // Whatever took the capture away cancels it, unless a point is already picked.
    void Cancel() { Decide(std::nullopt); }

    [[nodiscard]] bool Decided() const { return decided_; }
    [[nodiscard]] bool Ended() const { return decided_ && held_ == 0; }
    // Whether the capture waits for the release of this button or key.
    [[nodiscard]] bool Held(Input input) const { return (held_ & Bit(input)) != 0; }
    // The point picked, once ended; nothing when cancelled.
    [[nodiscard]] std::optional<TPoint> Picked() const { return picked_; }

private:
    static unsigned Bit(Input input) { return 1u << static_cast<unsigned>(input); }
    void Decide(std::optional<TPoint> picked);

    unsigned held_ = 0;
    TPoint pressedAt_; // where the left button went down
    bool decided_ = false;
    std::optional<TPoint> picked_;
};
