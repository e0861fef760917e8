// Of two computers, only one hides behind the other from a sweeper.
#include "fighters/shelter_turns.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

TEST(ShelterTurns, OnlyOneOfTwoFightersHidesBehindTheOther) {
    struct Case {
        const char* what;
        bool wants, opponentHides, hidBefore, rightHand, hides;
    };
    const Case cases[] = {
        {"no sweeper coming", false, false, true, true, false},
        {"the opponent does not hide: hide", true, false, false, false, true},
        {"the opponent hid first: fight on", true, true, false, true, false},
        {"both began together: the left-hand fighter gives way", true, true, true, false, false},
        {"both began together: the right-hand fighter keeps on", true, true, true, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shelter_turns::hides(c.wants, c.opponentHides, c.hidBefore, c.rightHand), c.hides)
            << c.what;
}

TEST(ShelterTurns, TwoFightersThatBothWantToHideSettleOnOneWhateverTheOrderTheyLook) {
    for (bool rightLooksFirst : {false, true}) {
        bool left = false, right = false;  // whether each hid on its last step
        for (int step = 0; step < 4; ++step) {
            if (rightLooksFirst) right = shelter_turns::hides(true, left, right, true);
            left = shelter_turns::hides(true, right, left, false);
            if (!rightLooksFirst) right = shelter_turns::hides(true, left, right, true);
        }
        EXPECT_NE(left, right) << (rightLooksFirst ? "right first" : "left first");
    }
}

}  // namespace
}  // namespace rc
