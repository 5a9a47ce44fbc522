// The mouse hook's decisions on the middle and side buttons, and its watchdog.
#include "platform/HookWatchdog.h"
#include "platform/MouseHotKeyFilter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {
constexpr std::uint8_t Middle = 4, Side1 = 5, Side2 = 6, Left = 1;
constexpr std::uint32_t ModShift = 4, ModCtrl = 2;

struct Step {
    std::uint8_t button;
    bool down;
    std::uint32_t timeMs;
    bool marked = false;
    std::uint32_t modFlags = 0;
};
struct Seen {
    bool swallow;
    int fired;
    friend bool operator==(const Seen&, const Seen&) = default;
};
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << (s.swallow ? "swallowed" : "passed") << ", fired " << s.fired;
}

constexpr Seen Passed{false, 0}, Swallowed{true, 0};
constexpr Seen Fired(int id) {
    return {true, id};
}

// Side button 1 starts (1), side button 2 stops (3), Ctrl+middle is the middle hotkey (4).
MouseHotKeyFilter Bound() {
    MouseHotKeyFilter filter;
    filter.Bind(1, Side1, 0);
    filter.Bind(3, Side2, 0);
    filter.Bind(4, Middle, ModCtrl);
    return filter;
}

std::vector<Seen> Feed(MouseHotKeyFilter& filter, const std::vector<Step>& steps) {
    std::vector<Seen> seen;
    for (const Step& s : steps) {
        const MouseHookDecision d = filter.Decide({s.button, s.down, s.marked, s.modFlags, s.timeMs});
        seen.push_back({d.swallow, d.fired});
    }
    return seen;
}
} // namespace

TEST(MouseHotKeyFilter, DecidesEachEventOfTheButtons) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<Seen> seen;
    };
    const Case cases[] = {
        {"a press fires and its release is swallowed with it",
         {{Side1, true, 0}, {Side1, false, 80}},
         {Fired(1), Swallowed}},
        {"an injected press without Tapwick's mark fires (a remapper)", {{Side2, true, 0}}, {Fired(3)}},
        {"Tapwick's own press and release pass untouched",
         {{Middle, true, 0, true, ModCtrl}, {Middle, false, 15, true, ModCtrl}},
         {Passed, Passed}},
        {"a marked release does not end a swallowed press",
         {{Side1, true, 0}, {Side1, false, 10, true}, {Side1, false, 90}},
         {Fired(1), Passed, Swallowed}},
        {"a release whose press was not seen passes", {{Side1, false, 0}}, {Passed}},
        {"the modifiers must be the hotkey's",
         {{Middle, true, 0}, {Middle, false, 50}, {Middle, true, 900, false, ModCtrl}},
         {Passed, Passed, Fired(4)}},
        {"Shift held is another chord", {{Side1, true, 0, false, ModShift}}, {Passed}},
        {"two presses 1 ms apart start one run",
         {{Side1, true, 0}, {Side1, false, 1}, {Side1, true, 1}, {Side1, false, 2}},
         {Fired(1), Swallowed, Swallowed, Swallowed}},
        {"a press again while down is not a new one",
         {{Side1, true, 0}, {Side1, true, 500}, {Side1, false, 600}},
         {Fired(1), Swallowed, Swallowed}},
        {"a second press well after the first fires again",
         {{Side1, true, 0}, {Side1, false, 60}, {Side1, true, 200}},
         {Fired(1), Swallowed, Fired(1)}},
        {"the left button and unbound buttons pass", {{Left, true, 0}, {Middle, true, 0}}, {Passed, Passed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MouseHotKeyFilter filter = Bound();
        EXPECT_EQ(Feed(filter, c.steps), c.seen);
    }
}

TEST(MouseHotKeyFilter, ASwallowedButtonIsDownUntilItsReleaseOrANewHook) {
    MouseHotKeyFilter filter = Bound();
    EXPECT_FALSE(filter.ButtonDown(Side1));
    Feed(filter, {{Side1, true, 0}});
    EXPECT_TRUE(filter.ButtonDown(Side1));
    EXPECT_FALSE(filter.ButtonDown(Side2));
    Feed(filter, {{Side1, false, 40}});
    EXPECT_FALSE(filter.ButtonDown(Side1));

    // A hook installed anew may have missed the release: nothing is held, and the release, when it
    // comes, belongs to the program under the pointer.
    Feed(filter, {{Side1, true, 100}});
    filter.Forget();
    EXPECT_FALSE(filter.ButtonDown(Side1));
    EXPECT_EQ(Feed(filter, {{Side1, false, 140}}), std::vector<Seen>{Passed});
}

TEST(MouseHotKeyFilter, ARebindingLeavesTheOldButtonDead) {
    MouseHotKeyFilter filter = Bound();
    filter.Bind(1, Side2, ModShift); // side button 1 becomes Shift+side button 2
    EXPECT_EQ(Feed(filter, {{Side1, true, 0},
                            {Side1, false, 40},
                            {Side2, true, 100, false, ModShift},
                            {Side2, false, 150, false, ModShift}}),
              (std::vector<Seen>{Passed, Passed, Fired(1), Swallowed}));
    filter.Unbind(1);
    filter.Unbind(3);
    filter.Unbind(4);
    EXPECT_TRUE(filter.Empty());
    EXPECT_EQ(Feed(filter, {{Side2, true, 900}}), std::vector<Seen>{Passed});
}

TEST(HookWatchdog, AHookThatHearsNothingForASecondOfInputIsInstalledAgain) {
    HookWatchdog watchdog;
    // A living hook hears every event, whichever of the two comes first.
    for (std::uint32_t t = 0; t < 5000; t += 100) {
        watchdog.HookHeard();
        EXPECT_FALSE(watchdog.InputArrived(t));
    }
    EXPECT_FALSE(watchdog.InputArrived(20000)) << "a first event after a long quiet is not silence";
    watchdog.HookHeard();

    // Removed: input goes on unheard.
    for (std::uint32_t t = 30000; t < 31000; t += 100)
        EXPECT_FALSE(watchdog.InputArrived(t));
    EXPECT_TRUE(watchdog.InputArrived(31000));
    watchdog.Installed();
    EXPECT_FALSE(watchdog.InputArrived(31010));

    // The count of milliseconds wraps.
    watchdog.Installed();
    for (std::uint32_t t = 0xFFFFFF00u; t != 0x00000300u; t += 0x80)
        EXPECT_FALSE(watchdog.InputArrived(t));
    EXPECT_TRUE(watchdog.InputArrived(0x00000300u));
}
