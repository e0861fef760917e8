// Moving deadly pieces are deadly where they are going: their boxes stretch ahead of their motion.
#include "fighters/hazard_motion.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

// Compares edge by edge with a small tolerance, since the boxes come from float sums; what names
// the look that failed.
void expectBox(const Bounds2D& got, Bounds2D want, const char* what) {
    EXPECT_NEAR(got.min.x, want.min.x, 1e-4f) << what;
    EXPECT_NEAR(got.min.y, want.min.y, 1e-4f) << what;
    EXPECT_NEAR(got.max.x, want.max.x, 1e-4f) << what;
    EXPECT_NEAR(got.max.y, want.max.y, 1e-4f) << what;
}

TEST(HazardMotion, ATravellingBoxStretchesAheadAndAStillOrTurningOneDoesNot) {
    HazardMotion motion;
    const Bounds2D train{{100, -3}, {114, 0}}, spikes{{4, -1}, {6, 0}}, blade{{-1, 2}, {1, 4}};
    constexpr std::nullopt_t no = std::nullopt;
    auto first = motion.update({{1, train, no}, {2, spikes, no}, {3, blade, no}});
    expectBox(first[0], train, "no motion known on the first look");
    EXPECT_TRUE(motion.movers().empty());

    // Both corners move by the same step, which is what makes this piece a traveller. Its left
    // edge goes from 100 to 99.5.
    const Vec2 trainStep{-0.5f, 0};
    const Bounds2D trainNow{train.min + trainStep, train.max + trainStep};
    // The corners move differently, (-0.2, 0.1) against (0.1, -0.1), so there is no common step to
    // stretch along.
    const Bounds2D bladeNow{{-1.2f, 2.1f}, {1.1f, 3.9f}};  // grew and shifted: a blade on a wheel
    auto second = motion.update({{1, trainNow, no}, {2, spikes, no}, {3, bladeNow, no}});
    // Only the leading edge moves: looking 20 steps ahead, for instance, would take it from 99.5
    // to 89.5.
    const float ahead = 0.5f * HazardMotion::kAheadSteps;
    expectBox(second[0], {{trainNow.min.x - ahead, -3}, trainNow.max}, "the train's track ahead of it");
    expectBox(second[1], spikes, "still");
    expectBox(second[2], bladeNow, "turning");
    ASSERT_EQ(motion.movers().size(), 1u);
    EXPECT_NEAR(motion.movers()[0].step.x, -0.5f, 1e-5f);
    const Bounds2D trainLater{trainNow.min + trainStep, trainNow.max + trainStep};
    // The second argument is how many steps to look ahead. Zero leaves the box unstretched, but
    // the motion is still worked out and kept in movers().
    expectBox(motion.update({{1, trainLater, no}}, 0)[0], trainLater, "not looked ahead: where it is");
    EXPECT_EQ(motion.movers().size(), 1u) << "still seen travelling";

    // A piece that went away and one that is new: neither has a motion.
    auto third = motion.update({{4, spikes, no}});
    // Same box as the earlier spikes but another id: pieces are followed by id, not by place.
    expectBox(third[0], spikes, "new piece");
    EXPECT_TRUE(motion.movers().empty());
}

TEST(HazardMotion, APressIsDeadlyDownToItsReachExceptOnItsWayBackUp) {
    HazardMotion motion;
    const Bounds2D up{{-3, 7}, {3, 8}}, reach{{-3, 3.5f}, {3, 8}};
    // The press at a given depth: a drop of 3.5 puts its underside at 3.5, the bottom of the
    // reach.
    auto box = [&](float drop) { return Bounds2D{{up.min.x, up.min.y - drop}, {up.max.x, up.max.y - drop}}; };
    struct Look {
        const char* what;
        float drop;
        Bounds2D seen;
    };
    // The reach the first look gave holds, whatever the later looks bring.
    const Look looks[] = {
        {"resting at the top", 0, reach},
        {"falling", 1, reach},
        {"at the bottom", 3.5f, reach},
        {"going back up: only where it is, stretched up", 3.4f, {box(3.4f).min, {3, box(3.4f).max.y + 10}}},
        {"resting again", 3.4f, reach},
    };
    // Counts the looks; the piece's own id is 7 throughout. Only the first look hands over the
    // reach.
    int id = 0;
    // The order matters, as each look is judged against the one before: 3.5 to 3.4 is a rise of
    // 0.1, and 3.4 again is rest.
    for (const Look& l : looks) {
        auto got = motion.update({{7, box(l.drop), id++ == 0 ? std::optional(reach) : std::nullopt}});
        expectBox(got[0], l.seen, l.what);
    }
}

TEST(HazardMotion, StretchedCoversBothEndsOfTheJourney) {
    // 20 steps of -0.1 lower the bottom by 2; the top stays.
    expectBox(HazardMotion::stretched({{0, 0}, {1, 1}}, {0, -0.1f}, 20), {{0, -2}, {1, 1}},
              "a press coming down");
    // 10 steps add 2 to the right edge and 1 to the top.
    expectBox(HazardMotion::stretched({{0, 0}, {1, 1}}, {0.2f, 0.1f}, 10), {{0, 0}, {3, 2}},
              "up and to the right");
}

}  // namespace
}  // namespace rc
