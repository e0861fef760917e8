// Of two computers, only one hides behind the other from a sweeper, the sides taking turns.
#include "fighters/shelter_turns.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

TEST(ShelterTurns, AgainstAComputerOnlyOneSideHidesARoundAndTheSidesTakeTurns) {
    EXPECT_FALSE(shelter_turns::hides(false, false, 0, false)) << "no sweeper coming";
    for (bool right : {false, true}) EXPECT_TRUE(shelter_turns::hides(true, false, 3, right)) << "a player";
    int leftRounds = 0, rightRounds = 0;
    for (int round = 0; round < 10; ++round) {
        bool left = shelter_turns::hides(true, true, round, false);
        bool right = shelter_turns::hides(true, true, round, true);
        EXPECT_NE(left, right) << "round " << round;
        leftRounds += left;
        rightRounds += right;
    }
    EXPECT_EQ(leftRounds, rightRounds);
}

}  // namespace
}  // namespace rc
