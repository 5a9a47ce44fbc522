#include "principal/engine/UserMoves.h"

#include <gtest/gtest.h>

TEST(UserMoves, OnlyTheUsersOwnMovesCountAgainstTheLimit) {
    UserMoves moves;
    moves.Start({100, 100}, 20);
    EXPECT_FALSE(moves.Moved({110, 100}, false));
    EXPECT_FALSE(moves.Moved({120, 100}, false)) << "20 px is not farther than 20";
    EXPECT_TRUE(moves.Moved({121, 100}, false));

    // The program's pointer moves, put somewhere or synthesized, take nothing from the user's margin.
    moves.Start({100, 100}, 20);
    moves.Placed({700, 400});
    EXPECT_FALSE(moves.Moved({705, 400}, false)) << "5 px from where the program put it";
    EXPECT_FALSE(moves.Moved({100, 100}, true));
    moves.Placed({105, 100});
    EXPECT_FALSE(moves.Moved({105, 110}, false));
    EXPECT_TRUE(moves.Moved({105, 125}, false)) << "the user's moves add up: 5 px across, 25 down";
}

TEST(UserMoves, TheDistanceIsFromWhereThePointerStoodNotThePathTaken) {
    UserMoves moves;
    moves.Start({0, 0}, 20);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(moves.Moved({15, 0}, false));
        EXPECT_FALSE(moves.Moved({0, 0}, false));
    }
    EXPECT_TRUE(moves.Moved({15, 15}, false)) << "21 px away on the diagonal";

    moves.Start({0, 0}, 0);
    EXPECT_FALSE(moves.Moved({5000, 0}, false)) << "no limit watches nothing";
}
