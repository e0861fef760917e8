// The deadly pieces the computer may pass over: a bridge over a pond is a way across, an open pond or
// a bed of spikes over it is not.
#include "fighters/covered_hazards.h"

#include <gtest/gtest.h>

#include "../platform/physics/physics_fixture.h"
#include "game_state/scene_names.h"
#include "match/endgame.h"

namespace rc::test {

namespace {

// A pond between two banks; the bridge's feet stop a stride short of the banks, as they do in the
// garden.
class CoveredHazards : public PhysicsFixture {
  protected:
    const Bounds2D pond{{-6, -5}, {6, -1.5f}};

    void banks() {
        for (float x : {-10.6f, 10.6f}) solid(box("Bank", {x, -1.3f}, {10, 1}));
    }
    GameObject* bridge() { return solid(box("Bridge", {0, -0.8f}, {9.2f, 0.45f})); }
    GameObject* solid(GameObject* o) {
        o->setLayer(layers::kGround);
        return o;
    }
    bool kept(Vec2 trunk, Vec2 target) {
        step();
        return covered_hazards::uncovered(physics(), {pond}, trunk, target).size() == 1;
    }
};

TEST_F(CoveredHazards, ABridgeIsAWayAcrossToTheOpponent) {
    banks();
    bridge();
    EXPECT_FALSE(kept({0, 1}, {-8, 0})) << "on the deck";
    EXPECT_FALSE(kept({9, 1}, {-8, 0})) << "at the bank, the opponent across";
    EXPECT_TRUE(kept({9, 1}, {12, 0})) << "at the bank, the opponent behind";
    EXPECT_TRUE(kept({0, -1.4f}, {-8, 0})) << "under the deck";
    Bounds2D urchin{{-0.6f, -1.1f}, {0.6f, -1}};  // under the deck too, but too small to be a pond
    EXPECT_EQ(covered_hazards::uncovered(physics(), {urchin}, {0, 1}, {-8, 0}).size(), 1u);
}

TEST_F(CoveredHazards, AnOpenPondOrSpikesOverItStillCount) {
    banks();
    EXPECT_TRUE(kept({9, 1}, {-8, 0}));
    EXPECT_TRUE(kept({0, 1}, {-8, 0}));
    bridge()->add<endgame>();
    EXPECT_TRUE(kept({9, 1}, {-8, 0}));
    EXPECT_TRUE(kept({0, 1}, {-8, 0}));
}

TEST_F(CoveredHazards, TheWaterPastTheEndOfADeckCountsAgainNearIt) {
    banks();
    solid(box("Half deck", {3.5f, -0.8f}, {5, 0.45f}));  // from x = 1 to the right bank
    EXPECT_FALSE(kept({4, 1}, {-8, 0})) << "well on it";
    EXPECT_TRUE(kept({0.8f, 1}, {-8, 0})) << "at its end";
}

}  // namespace
}  // namespace rc::test
