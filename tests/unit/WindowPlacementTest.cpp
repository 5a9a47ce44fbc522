#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

// A work area of 1000 x 700 under a 40-pixel bar at the top of a second monitor right of the first.
TEST(WindowPlacement, OpensOverItsOpenerInsideTheWorkAreaWithTheTitleBarOnScreen) {
    const TRect work{1920, 40, 2920, 740};
    struct Case {
        const char* name;
        int width, height;
        TRect over;
        TRect placed;
    };
    const Case cases[] = {
        {"centred in the work area", 400, 300, work, {2220, 240, 2620, 540}},
        {"centred over its opener", 200, 100, {2000, 100, 2400, 500}, {2100, 250, 2300, 350}},
        {"an opener at the right edge: moved in", 400, 300, {2800, 300, 2920, 400}, {2520, 200, 2920, 500}},
        {"an opener half off the top left: moved in", 400, 300, {1800, 0, 2000, 100}, {1920, 40, 2320, 340}},
        {"taller than the work area: its top at the top", 400, 900, work, {2220, 40, 2620, 940}},
        {"wider than the work area: its left at the left", 1200, 300, work, {1920, 240, 3120, 540}},
        {"larger both ways, over an opener low on the right",
         1200,
         900,
         {2700, 600, 2900, 700},
         {1920, 40, 3120, 940}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceWindow(c.width, c.height, c.over, work), c.placed);
    }
}
