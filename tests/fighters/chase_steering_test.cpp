// How the computer closes in: straight at level 1; higher up, clear of the arena's deadly pieces, from
// level 4 looking along the line of a strike before it lets go, and from level 7 with its strikes timed.
#include "fighters/ChaseSteering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <utility>

namespace rc {
namespace {

// Our hand at the origin, the part of our body nearest a hazard just below it, the opponent's trunk 4 m
// to the right; the hazards are far away unless a test moves them.
ChaseSteering::Scene duel() {
    return {.hand = {0, 0},
            .body = {0, -0.5f},
            .target = {4, 0},
            .hazard = {{40, 40}, {40, 40}},
            .handHazard = {{40, 40}, {40, 40}},
            .hasHazard = true,
            .hazards = {}};
}

Bounds2D at(Vec2 p) { return {p, p}; }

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
    EXPECT_FLOAT_EQ(ChaseSteering(9, 120).hazardMargin(), full / 2);
    // A round past two minutes is a stand-off: the margins close in to a tenth, never to nothing.
    EXPECT_LT(ChaseSteering(9, 135).hazardMargin(), full / 2);
    EXPECT_FLOAT_EQ(ChaseSteering(9, 150).hazardMargin(), full / 10);
    EXPECT_FLOAT_EQ(ChaseSteering(9, 600).hazardMargin(), full / 10);
    // Sweepers are read ahead until it is at its boldest.
    EXPECT_TRUE(ChaseSteering(9, 74).heedsSweepers());
    EXPECT_FALSE(ChaseSteering(9, 75).heedsSweepers());
}

TEST(ChaseSteering, BesideAPitAHighLevelStepsBackAndOverItGetsOutByTheNearerSide) {
    ChaseSteering::Scene s = duel();
    s.hazard = {{0.5f, -4}, {3.5f, -3}};  // a spiked pit between the two trunks, its edge just ahead
    expectStraightAtTheTrunk(ChaseSteering(1).direction(s));  // the straight chase walks in
    Vec2 back = ChaseSteering(9).direction(s);
    EXPECT_LT(back.x, 0);  // back onto the ground, not up over the pit
    EXPECT_NEAR(back.y, 0, 1e-5f);
    EXPECT_NEAR(back.length(), 1, 1e-5f);

    s.body = {1, -0.5f};  // over the pit, near the edge it came from
    Vec2 out = ChaseSteering(9).direction(s);
    EXPECT_LT(out.x, 0);
    EXPECT_GT(out.y, 0);
    s.body = {3, -0.5f};  // near the far edge: on across
    EXPECT_GT(ChaseSteering(9).direction(s).x, 0.5f);

    // A pit beyond the margin changes nothing.
    s.body = {0, -0.5f};
    s.hazard = {{ChaseSteering(9).hazardMargin() + 0.5f, -4}, {12, -3}};
    expectStraightAtTheTrunk(ChaseSteering(9).direction(s));
}

TEST(ChaseSteering, SpikesAheadOfTheHandTurnItBack) {
    ChaseSteering::Scene s = duel();
    s.handHazard = at({0.5f, 0});  // wall spikes right where the hand is going
    EXPECT_LT(ChaseSteering(9).direction(s).x, 0);
    s.hasHazard = false;
    expectStraightAtTheTrunk(ChaseSteering(9).direction(s));
}

TEST(ChaseSteering, NoDecisionStepsFurtherIntoAHazardsMargin) {
    struct Case {
        Vec2 stick, guarded;
    };
    // Wall spikes 1 m to our right, level with the body.
    ChaseSteering::Scene wall = duel();
    wall.hazard = {{1, -2}, {1.5f, 2}};
    const Case byTheWall[] = {
        {{1, 0}, {0, 0}},             // walking into them stands still instead
        {{0.6f, -0.8f}, {0, -0.8f}},  // only the part towards them goes
        {{0, -1}, {0, -1}},           // holding down for a shield is free
        {{-1, 0}, {-1, 0}},           // and so is away
    };
    // A pit beside us, 2.5 m down: the way into it is sideways, the ground holds a stick held down.
    ChaseSteering::Scene pit = duel();
    pit.hazard = {{0.5f, -4}, {3, -3}};
    const Case byThePit[] = {
        {{1, 0}, {0, 0}},
        {{0.6f, 0.8f}, {0, 0.8f}},
        {{0, -1}, {0, -1}},
    };
    for (auto [scene, cases] : {std::pair{wall, std::span<const Case>(byTheWall)},
                                std::pair{pit, std::span<const Case>(byThePit)}}) {
        for (const Case& c : cases) {
            Vec2 got = ChaseSteering(5).guard(c.stick, scene);
            EXPECT_NEAR(got.x, c.guarded.x, 1e-5f) << c.stick.x << "," << c.stick.y;
            EXPECT_NEAR(got.y, c.guarded.y, 1e-5f) << c.stick.x << "," << c.stick.y;
            EXPECT_EQ(ChaseSteering(1).guard(c.stick, scene), c.stick);  // level 1 walks on
        }
    }
    wall.hazard = {{ChaseSteering(5).hazardMargin() + 0.1f, -2}, {20, 2}};  // beyond the margin
    EXPECT_EQ(ChaseSteering(5).guard({1, 0}, wall), (Vec2{1, 0}));
}

TEST(ChaseSteering, AHazardBelowCountsMostlyByTheSidewaysGapAndPointsTheWayOut) {
    // 3 m above spikes is nearer than 3 m beside them; spikes overhead count in full.
    EXPECT_LT(ChaseSteering::clearance({0, 3}, at({0, 0})).length(), 2.5f);
    EXPECT_EQ(ChaseSteering::clearance({3, 0}, at({0, 0})), (Vec2{3, 0}));
    EXPECT_EQ(ChaseSteering::clearance({0, -3}, at({0, 0})), (Vec2{0, -3}));

    // Above a pit and beside it the way out is straight sideways, as far as the gap is.
    Bounds2D pit{{-1, -1}, {1, 0}};
    Vec2 beside = ChaseSteering::clearance({2, 3}, pit);
    EXPECT_NEAR(beside.x, std::hypot(1.0f, 1.35f), 1e-5f);
    EXPECT_EQ(beside.y, 0);
    EXPECT_LT(ChaseSteering::clearance({-2, 3}, pit).x, 0);
    // Right over it: out by the nearer edge, and up.
    Vec2 over = ChaseSteering::clearance({-0.8f, 2}, pit);
    EXPECT_LT(over.x, 0);
    EXPECT_NEAR(over.y, -over.x, 1e-5f);
    EXPECT_NEAR(over.length(), 0.9f, 1e-5f);
    // Over a sea under the whole floor, far from its ends, only up.
    EXPECT_EQ(ChaseSteering::clearance({0, 2}, {{-60, -8}, {60, -3}}), (Vec2{0, 2.25f}));
    // Inside the long box of a train's track: up, the nearest way out, and at no distance, so the
    // push is at its strongest however long the box is.
    Vec2 inside = ChaseSteering::clearance({0, -1}, {{-100, -3.3f}, {100, -0.3f}});
    EXPECT_EQ(inside.x, 0);
    EXPECT_GT(inside.y, 0);
    EXPECT_LT(inside.length(), 0.01f);

    // Of a head high over a gorge and a foot just beside it, the foot is the one at risk.
    std::vector<Bounds2D> gorge{{{-1, -6}, {1, -5}}};
    std::vector<Vec2> parts{{0, 2}, {1.5f, -0.5f}};
    Vec2 part;
    Bounds2D hazard;
    ASSERT_TRUE(ChaseSteering::nearestHazard(gorge, parts, part, hazard));
    EXPECT_EQ(part, (Vec2{1.5f, -0.5f}));
    EXPECT_EQ(hazard.min, gorge[0].min);
    EXPECT_FALSE(ChaseSteering::nearestHazard({}, parts, part, hazard));
}

TEST(ChaseSteering, FromLevelSevenAStrikeWaitsForTheOpponentInReach) {
    ChaseSteering::Scene far = duel(), near = duel();
    far.target = {9, 0};
    near.target = {3, 0};
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE(level);
        ChaseSteering steering(level);
        EXPECT_EQ(steering.timesStrikes(), level >= 7);
        EXPECT_EQ(steering.strikeNow(far, {1, 0}), level < 7);
        EXPECT_TRUE(steering.strikeNow(near, {1, 0}));
    }
}

TEST(ChaseSteering, FromLevelFourNoDashRunsIntoAHazard) {
    struct Case {
        const char* what;
        Bounds2D hazard;
        Vec2 aim;
        bool clearAt5, clearAt9;
    };
    // Our hand at the origin, the opponent 3 m ahead to the right.
    const Case cases[] = {
        {"wall spikes 8 m ahead", {{8, -3}, {8.5f, 3}}, {1, 0}, false, true},  // 9: the opponent's
        {"the same spikes behind us", {{8, -3}, {8.5f, 3}}, {-1, 0}, true, true},
        {"spikes 20 m ahead, beyond the dash", {{20, -3}, {20.5f, 3}}, {1, 0}, true, true},
        {"a spiked pit 5 m under the line, the opponent across it", {{2, -6}, {8, -5}}, {1, 0}, false, false},
        {"spikes just behind the opponent", {{5, -3}, {5.5f, 3}}, {1, 0}, false, true},
        {"a sea under the whole floor", {{-60, -8}, {60, -3}}, {1, 0}, true, true},
        {"spikes just behind, aimed past the opponent", {{5, -3}, {5.5f, 3}}, {0.6f, 0.8f}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChaseSteering::Scene s = duel();
        s.target = {3, 0};
        s.hazards = {c.hazard};
        EXPECT_TRUE(ChaseSteering(3).strikeLineClear(s, c.aim));  // a blunder below level 4
        EXPECT_EQ(ChaseSteering(5).strikeLineClear(s, c.aim), c.clearAt5);
        EXPECT_EQ(ChaseSteering(5).strikeNow(s, c.aim), c.clearAt5);
        EXPECT_EQ(ChaseSteering(9).strikeLineClear(s, c.aim), c.clearAt9);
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
