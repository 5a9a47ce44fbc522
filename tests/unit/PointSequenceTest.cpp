#include "principal/engine/PointSequence.h"

#include <gtest/gtest.h>

#include <string>

TEST(PointSequence, EachPointTakesItsEventsThenTheNextAndTheListStartsAgain) {
    struct Case {
        std::vector<std::int32_t> clicks;
        int events;
        std::string visits; // the point of each event, "|" after the last event of the list
    };
    const Case cases[] = {
        {{1, 1, 1}, 6, "012|012|"},
        {{1, 2, 1}, 8, "0112|0112|"},
        {{3}, 6, "000|000|"},
        {{0, -1, 2}, 4, "0122|"}, // a number below 1 counts as 1
    };
    for (const Case& c : cases) {
        std::vector<TListPoint> points;
        for (const std::int32_t n : c.clicks)
            points.push_back({0, 0, n});
        PointSequence sequence;
        std::string visits;
        for (int i = 0; i < c.events; ++i) {
            visits += std::to_string(sequence.Current(points.size()));
            if (sequence.Spend(points))
                visits += "|";
        }
        EXPECT_EQ(visits, c.visits) << c.visits;
    }

    SCOPED_TRACE("a list that shrinks below the current point starts again at the first");
    std::vector<TListPoint> points{{0, 0, 1}, {0, 0, 2}, {0, 0, 1}};
    PointSequence sequence;
    (void)sequence.Spend(points);
    (void)sequence.Spend(points); // half way through the second point
    points.resize(1);
    EXPECT_EQ(sequence.Current(points.size()), 0u);
    EXPECT_TRUE(sequence.Spend(points));
    EXPECT_EQ(sequence.Current(points.size()), 0u);
}
