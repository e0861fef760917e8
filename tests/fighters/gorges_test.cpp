// Spikes down a crevasse lie too deep to be noticed from the bank: their gorge's mouth is what the
// computer keeps clear of.
#include "fighters/gorges.h"

#include <gtest/gtest.h>

#include "../platform/physics/physics_fixture.h"
#include "game_state/scene_names.h"
#include "match/endgame.h"
#include "props/MovibleObject.h"

namespace rc::test {

namespace {

class Gorges : public PhysicsFixture {
  protected:
    GameObject* solid(GameObject* o) {
        o->setLayer(layers::kGround);
        return o;
    }
    // Two banks, from x = 2 outwards on either side, their tops at 0.
    void banks() {
        for (float x : {-6.0f, 6.0f}) solid(box("Bank", {x, -2}, {8, 4}));
    }
    GameObject* spikes(Vec2 at) {
        GameObject* s = box("Spikes", at, {3, 0.8f});
        s->add<endgame>();
        return s;
    }
};

TEST_F(Gorges, SpikesDownACrevasseMakeItsMouthDeadly) {
    banks();
    spikes({0, -4.5f});
    std::vector<Bounds2D> mouths = gorges::find(world);
    ASSERT_EQ(mouths.size(), 1u);
    EXPECT_LE(mouths[0].min.x, -1.4f);
    EXPECT_GE(mouths[0].min.x, -2.01f) << "the mouth stops at the bank";
    EXPECT_GE(mouths[0].max.x, 1.4f);
    EXPECT_LE(mouths[0].max.x, 2.01f);
    EXPECT_NEAR(mouths[0].max.y, 0, 1e-3f) << "up to the banks' top";
    EXPECT_LT(mouths[0].min.y, -10) << "down through the floor: from inside, the way out is up";
}

TEST_F(Gorges, SpikesOnOpenGroundOrOnAMoverHaveNoGorge) {
    solid(ground());
    spikes({0, 0.4f});
    EXPECT_TRUE(gorges::find(world).empty()) << "on the floor, with no banks over them";

    banks();
    GameObject* carried = spikes({0, -4.5f});
    carried->add<MovibleObject>()->Moove1 = {0, 10};
    EXPECT_TRUE(gorges::find(world).empty()) << "a piece that moves is read where it goes";
}

}  // namespace
}  // namespace rc::test
