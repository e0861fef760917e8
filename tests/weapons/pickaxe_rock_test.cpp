// The pickaxe's rock from the shipped template, rising on a floor where a limb lies: the limb is lifted
// onto the rock or pushed aside, never pressed into the floor. The rock used to come up a third of a
// unit high in one step with its flat foot on the floor, so a leg lying there was squeezed under it
// and held in the floor for the rock's four seconds.
#include <algorithm>
#include <cmath>

#include "platform/physics/collider2d.h"
#include "props/props_fixture.h"
#include "weapons/weapon_pose.h"

namespace rc::test {
namespace {

constexpr float kSlop = 0.05f;  // m: a quarter of a limb's thickness
constexpr int kRockSteps = 200;

class PickaxeRockTest : public PropsTest {
  protected:
    // A fresh world with a floor whose top is at y = 0, and the rock taken out of its pickaxe.
    GameObject* rock() {
        fresh();
        useContent(sourcePath("content"));
        soundEffect();
        solid("Sol", {0, -0.5f}, {20, 1});
        std::optional<LoadError> err;
        GameObject* t = content->templateRoot("Pioche", *world, err);
        EXPECT_TRUE(t) << err->text();
        if (!t) return nullptr;
        GameObject* r = world->instantiate(*t)->findChild("Rock");
        r->setParent(nullptr);
        return r;
    }
    // A leg of the right fighter, lying on the floor.
    GameObject* leg(Vec2 at, float angle) {
        GameObject* o = solid("Jambe", at, {0.8f, 0.2f}, 11, "membre", RigidbodyType2D::Dynamic);
        o->transform().setRotation(angle);
        o->get<Rigidbody2D>()->mass = 4.5f;
        return o;
    }
};

TEST_F(PickaxeRockTest, ALimbWhereTheRockRisesIsLiftedOrPushedAsideNeverIntoTheFloor) {
    struct Case {
        const char* what;
        float x;      // of the leg's centre, from where the rock rises
        float angle;  // of the leg
    };
    const Case cases[] = {
        {"across the rock's middle", 0, 0},
        {"over the rock's foot", 0.55f, 0},
        {"slanted over it", 0.3f, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* r = rock();
        ASSERT_TRUE(r);
        GameObject* l = leg({c.x, 0.1f + 0.4f * std::sin(c.angle * 0.0174533f)}, c.angle);
        steps(5);
        weapon_pose::restartAt(*r, {0, 1, 0}, 0);  // the seat drops it onto the floor
        float lowest = 0, grown = 0;
        for (int i = 0; i < kRockSteps && r->activeSelf(); ++i) {
            steps(1);
            lowest = std::min(lowest, l->get<Collider2D>()->bounds().min.y);
            grown = std::max(grown, r->transform().localScale().y);
        }
        EXPECT_GT(grown, 1) << "the rock grew";
        EXPECT_GE(lowest, -kSlop);
    }
}

}  // namespace
}  // namespace rc::test
