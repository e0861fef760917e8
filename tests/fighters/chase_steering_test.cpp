// How the computer closes in: straight at level 1; higher up, clear of the arena's deadly pieces.
#include "fighters/ChaseSteering.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

// Our hand at the origin, our trunk just below it, the opponent's trunk 4 m to the right; the hazards
// are far away unless a test moves them.
ChaseSteering::Scene duel() {
    return {.hand = {0, 0},
            .trunk = {0, -0.5f},
            .target = {4, 0},
            .hazard = {40, 40},
            .handHazard = {40, 40},
            .hasHazard = true};
}

void expectStraightAtTheTrunk(Vec2 d) {
    EXPECT_NEAR(d.x, 1, 1e-5f);
    EXPECT_NEAR(d.y, 0, 1e-5f);
}

TEST(ChaseSteering, HigherLevelsKeepWiderOfHazards) {
    EXPECT_EQ(ChaseSteering(1).hazardMargin(), 0);
    for (int level = 2; level <= 9; ++level) {
        SCOPED_TRACE(level);
        EXPECT_GT(ChaseSteering(level).hazardMargin(), ChaseSteering(level - 1).hazardMargin());
    }
}

TEST(ChaseSteering, SpikesUnderTheTrunkLiftAHighLevelOutOfTheGorge) {
    ChaseSteering::Scene s = duel();
    s.hazard = {0.5f, -2};  // falling between the two trunks, spikes 1.5 m under ours
    expectStraightAtTheTrunk(ChaseSteering(1).direction(s));  // the straight chase falls on
    Vec2 d = ChaseSteering(9).direction(s);
    EXPECT_GT(d.y, 0.7f);
    EXPECT_NEAR(d.length(), 1, 1e-5f);
    // The same spikes beyond the margin change nothing.
    s.hazard = {0, -0.5f - ChaseSteering(9).hazardMargin() - 0.1f};
    expectStraightAtTheTrunk(ChaseSteering(9).direction(s));
}

TEST(ChaseSteering, SpikesAheadOfTheHandTurnItBack) {
    ChaseSteering::Scene s = duel();
    s.handHazard = {0.5f, 0};  // wall spikes right where the hand is going
    EXPECT_LT(ChaseSteering(9).direction(s).x, 0);
    s.hasHazard = false;
    expectStraightAtTheTrunk(ChaseSteering(9).direction(s));
}

TEST(ChaseSteering, TheNearestPointOfAHazardsBox) {
    Bounds2D spikes{{1, 0}, {3, 0.2f}};
    EXPECT_EQ(ChaseSteering::nearestPoint(spikes, {0, 1}), (Vec2{1, 0.2f}));
    EXPECT_EQ(ChaseSteering::nearestPoint(spikes, {2, -1}), (Vec2{2, 0}));
    EXPECT_EQ(ChaseSteering::nearestPoint(spikes, {1.5f, 0.1f}),
              spikes.center());  // inside: away from the middle
}

}  // namespace
}  // namespace rc
