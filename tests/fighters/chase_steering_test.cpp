// How the computer closes in: straight at level 1; higher up, clear of the arena's deadly pieces, and
// from level 7 with its strikes timed.
#include "fighters/ChaseSteering.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

// Our hand at the origin, the part of our body nearest a hazard just below it, the opponent's trunk 4 m
// to the right; the hazards are far away unless a test moves them.
ChaseSteering::Scene duel() {
    return {.hand = {0, 0},
            .body = {0, -0.5f},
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

TEST(ChaseSteering, ARoundThatDragsOnMakesItBolder) {
    const float full = ChaseSteering(9).hazardMargin();
    EXPECT_EQ(ChaseSteering(9, 30).hazardMargin(), full);
    float before = full;
    for (float t : {40.0f, 55.0f, 70.0f}) {
        SCOPED_TRACE(t);
        float m = ChaseSteering(9, t).hazardMargin();
        EXPECT_LT(m, before);
        before = m;
    }
    EXPECT_FLOAT_EQ(ChaseSteering(9, 75).hazardMargin(), full / 2);
    EXPECT_FLOAT_EQ(ChaseSteering(9, 600).hazardMargin(), full / 2);  // never careless
}

TEST(ChaseSteering, SpikesUnderTheTrunkLiftAHighLevelOutOfTheGorge) {
    ChaseSteering::Scene s = duel();
    s.hazard = {0.5f, -2};  // falling between the two trunks, spikes 1.5 m under ours
    expectStraightAtTheTrunk(ChaseSteering(1).direction(s));  // the straight chase falls on
    Vec2 d = ChaseSteering(9).direction(s);
    EXPECT_GT(d.y, 0.7f);
    EXPECT_NEAR(d.length(), 1, 1e-5f);
    // Spikes beyond the margin change nothing.
    s.hazard = {-ChaseSteering(9).hazardMargin() - 0.6f, -0.5f};
    expectStraightAtTheTrunk(ChaseSteering(9).direction(s));
}

TEST(ChaseSteering, SpikesAheadOfTheHandTurnItBack) {
    ChaseSteering::Scene s = duel();
    s.handHazard = {0.5f, 0};  // wall spikes right where the hand is going
    EXPECT_LT(ChaseSteering(9).direction(s).x, 0);
    s.hasHazard = false;
    expectStraightAtTheTrunk(ChaseSteering(9).direction(s));
}

TEST(ChaseSteering, NoDecisionStepsFurtherIntoAHazardsMargin) {
    ChaseSteering::Scene s = duel();
    s.hazard = {0, -1.5f};  // spikes 1 m under our foot
    struct Case {
        Vec2 stick, guarded;
    };
    const Case cases[] = {
        {{0, -1}, {0, 0}},           // holding down for a shield stands still instead
        {{0.6f, -0.8f}, {0.6f, 0}},  // only the downward part goes
        {{1, 0}, {1, 0}},            // sideways is free
        {{0, 1}, {0, 1}},            // and so is away
    };
    for (const Case& c : cases) {
        Vec2 got = ChaseSteering(5).guard(c.stick, s);
        EXPECT_NEAR(got.x, c.guarded.x, 1e-5f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(got.y, c.guarded.y, 1e-5f) << c.stick.x << "," << c.stick.y;
        EXPECT_EQ(ChaseSteering(1).guard(c.stick, s), c.stick);  // level 1 walks on
    }
    s.hazard = {0, -0.5f - ChaseSteering(5).hazardMargin() / 0.6f - 0.1f};  // a drop beyond the margin
    EXPECT_EQ(ChaseSteering(5).guard({0, -1}, s), (Vec2{0, -1}));
}

TEST(ChaseSteering, AHazardBelowCountsMostlyByTheSidewaysGap) {
    // 3 m above spikes is nearer than 3 m beside them; spikes overhead count in full.
    EXPECT_LT(ChaseSteering::clearance({0, 3}, {0, 0}).length(), 2.5f);
    EXPECT_EQ(ChaseSteering::clearance({3, 0}, {0, 0}), (Vec2{3, 0}));
    EXPECT_EQ(ChaseSteering::clearance({0, -3}, {0, 0}), (Vec2{0, -3}));

    // Of a head high over a gorge and a foot just beside it, the foot is the one at risk.
    std::vector<Bounds2D> gorge{{{-1, -6}, {1, -5}}};
    std::vector<Vec2> parts{{0, 2}, {1.5f, -0.5f}};
    Vec2 part, at;
    ASSERT_TRUE(ChaseSteering::nearestHazard(gorge, parts, part, at));
    EXPECT_EQ(part, (Vec2{1.5f, -0.5f}));
    EXPECT_EQ(at, (Vec2{1, -5}));
    EXPECT_FALSE(ChaseSteering::nearestHazard({}, parts, part, at));
}

TEST(ChaseSteering, FromLevelSevenAStrikeWaitsForTheOpponentInReach) {
    ChaseSteering::Scene far = duel(), near = duel();
    far.target = {9, 0};
    near.target = {3, 0};
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE(level);
        ChaseSteering steering(level);
        EXPECT_EQ(steering.timesStrikes(), level >= 7);
        EXPECT_EQ(steering.strikeNow(far), level < 7);
        EXPECT_TRUE(steering.strikeNow(near));
    }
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
