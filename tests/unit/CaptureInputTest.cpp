#include "platform/CaptureInput.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
using Input = CaptureInput::Input;

// One step of what the layer sees: a button or key going down (at a point) or up, or the capture taken.
struct Step {
    enum { Down, Up, Taken } kind;
    Input input = Input::Left;
    TPoint at{};
};
Step Down(Input input, TPoint at = {}) {
    return {Step::Down, input, at};
}
Step Up(Input input) {
    return {Step::Up, input};
}
const Step Taken{Step::Taken};
} // namespace

TEST(CaptureInput, EndsOnlyOnceEveryButtonAndKeyItSawGoDownIsUpAgain) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int endsAfter; // the step (from 1) after which it has ended; 0: still going at the end
        std::optional<TPoint> picked;
    };
    const Case cases[] = {
        {"a left click picks where it went down",
         {Down(Input::Left, {5, 6}), Up(Input::Left)},
         2,
         TPoint{5, 6}},
        {"a right click cancels at its release", {Down(Input::Right), Up(Input::Right)}, 2, std::nullopt},
        {"Esc cancels at its release", {Down(Input::Escape), Up(Input::Escape)}, 2, std::nullopt},
        {"Enter picks the point under the pointer",
         {Down(Input::Enter, {7, 8}), Down(Input::Enter, {9, 9}), Up(Input::Enter)},
         3,
         TPoint{7, 8}},
        {"Esc with the left button down waits for its release, and picks nothing",
         {Down(Input::Left, {1, 1}), Down(Input::Escape), Up(Input::Escape), Up(Input::Left)},
         4,
         std::nullopt},
        {"a right click with the left button down waits for it",
         {Down(Input::Left, {1, 1}), Down(Input::Right), Up(Input::Right), Up(Input::Left)},
         4,
         std::nullopt},
        {"the capture taken with the left button down waits for it",
         {Down(Input::Left, {1, 1}), Taken, Up(Input::Left)},
         3,
         std::nullopt},
        {"the capture taken with nothing down ends it", {Taken}, 1, std::nullopt},
        {"a release whose press came before the capture is nothing",
         {Up(Input::Left), Up(Input::Escape)},
         0,
         std::nullopt},
        {"a left click with Enter held picks at Enter and waits for both",
         {Down(Input::Enter, {3, 4}), Down(Input::Left, {9, 9}), Up(Input::Enter), Up(Input::Left)},
         4,
         TPoint{3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureInput capture;
        int endedAt = 0;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            if (s.kind == Step::Down)
                capture.Down(s.input, s.at);
            else if (s.kind == Step::Up)
                capture.Up(s.input);
            else
                capture.Cancel();
            if (capture.Ended() && endedAt == 0)
                endedAt = static_cast<int>(i) + 1;
        }
        EXPECT_EQ(endedAt, c.endsAfter);
        EXPECT_EQ(capture.Picked(), c.picked);
    }
}
