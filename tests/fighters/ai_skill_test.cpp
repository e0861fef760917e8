// The top levels' side-picking approach and the computer's pace by level.
#include "fighters/ai_skill.h"

#include <gtest/gtest.h>

#include <optional>

namespace rc {
namespace {

TEST(AiSkill, FromLevelSevenTheChaseComesRoundToTheSideAwayFromTheHazard) {
    // Expected aims are offsets from this trunk: 2.5 to the side away from the hazard and 1 up, so
    // x is 5.5 with the hazard on the left and 0.5 with it on the right.
    const Vec2 trunk{3, 0};
    struct Case {
        const char* what;
        int level;
        Vec2 hand;
        std::optional<Vec2> hazard;
        Vec2 aim;
    };
    // The hand's side decides: at x = 0 with the hazard at -20 it must go round, at x = 6 it is
    // already across and aims at the trunk itself.
    const Case cases[] = {
        {"hand on the hazard's side: beyond the trunk and above", 7, {0, 0}, Vec2{-20, 0}, {5.5f, 1}},
        {"mirrored", 9, {6, 2}, Vec2{30, -1}, {0.5f, 1}},
        {"from the far side it strikes at the trunk", 9, {6, 0}, Vec2{-20, 0}, trunk},
        {"the far side, hazard on the right", 9, {0, 0}, Vec2{20, 5}, trunk},
        {"no hazard in the arena", 9, {0, 0}, std::nullopt, trunk},
        {"level 6 runs straight at the trunk", 6, {0, 0}, Vec2{-20, 0}, trunk},
    };
    for (const Case& c : cases) {
        Vec2 got = ai_skill::aimPoint(c.level, trunk, c.hazard, c.hand);
        EXPECT_NEAR(got.x, c.aim.x, 1e-5f) << c.what;
        EXPECT_NEAR(got.y, c.aim.y, 1e-5f) << c.what;
    }
    // Pins the threshold from both sides, as the table has no level 7 case without a detour.
    EXPECT_FALSE(ai_skill::picksSide(6));
    EXPECT_TRUE(ai_skill::picksSide(7));
}

TEST(AiSkill, FromLevelThreeTheComputerWaitsBehindItsOpponentFromASweeper) {
    const Vec2 trunk{-8, 2};
    struct Case {
        const char* what;
        Vec2 hand, sweeper, aim;
    };
    // Going round aims 2.5 past the trunk and 1 above it, -8 + 2.5 = -5.5; once behind, the aim
    // closes to 1.5 at trunk height, -6.5.
    const Case cases[] = {
        {"on the sweeper's side: round and over to the far side", {-12, 2}, {-30, 2}, {-5.5f, 3}},
        {"already behind: close behind the trunk", {-5, 2}, {-30, 2}, {-6.5f, 2}},
        {"a sweeper from the middle: behind on the outer side", {-5, 2}, {0, 2}, {-10.5f, 3}},
    };
    for (const Case& c : cases) {
        Vec2 got = ai_skill::shelterPoint(trunk, c.sweeper, c.hand);
        EXPECT_NEAR(got.x, c.aim.x, 1e-5f) << c.what;
        EXPECT_NEAR(got.y, c.aim.y, 1e-5f) << c.what;
    }
    EXPECT_FALSE(ai_skill::shelters(2));
    EXPECT_TRUE(ai_skill::shelters(3));
}

TEST(AiSkill, LevelsBelowNineSteerALittleSlower) {
    // Indexed by level: 0.05 is lost per level short of 9, with a floor of 0.8 reached at level 5.
    // Entries 0 and 10 check that the share stays flat beyond both ends.
    const float share[] = {0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.85f, 0.9f, 0.95f, 1.0f, 1.0f};
    for (int level = 0; level <= 10; ++level)
        EXPECT_NEAR(ai_skill::speedShare(level), share[level], 1e-5f) << level;
}

}  // namespace
}  // namespace rc
