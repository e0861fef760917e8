// A solid effect that appears on bodies lets them out before it closes; the real duel's case is in
// gauntlet_protection_duel_test.cpp.
#include "weapons/SolidWhenClear.h"

#include "platform/physics/circle_collider2d.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

class SolidWhenClearTest : public WeaponTest {
  protected:
    // A protection bubble of radius 1 at the origin, put away until `appear`.
    void makeBubble() {
        bubble = inactive("Protection");
        ring = bubble->add<CircleCollider2D>();
        ring->radius = 1;
        clear = bubble->add<SolidWhenClear>();
    }
    void appear() {
        bubble->setActive(false);
        bubble->setActive(true);
    }
    GameObject* bubble = nullptr;
    CircleCollider2D* ring = nullptr;
    SolidWhenClear* clear = nullptr;
};

TEST_F(SolidWhenClearTest, ItClosesOnceNothingIsInsideAndOpensAgainEachTimeItAppears) {
    makeBubble();
    GameObject* limb = addBody("Bras", 11, "membre", {0.3f, 0});
    appear();
    EXPECT_TRUE(ring->isTrigger);
    steps(5);
    EXPECT_TRUE(clear->open()) << "a limb inside keeps it open";
    limb->get<Rigidbody2D>()->setPosition({3, 0});
    steps(2);
    EXPECT_FALSE(clear->open());
    EXPECT_FALSE(ring->isTrigger) << "a wall once the limb is out";

    appear();  // again, with nothing inside
    EXPECT_TRUE(ring->isTrigger);
    steps(2);
    EXPECT_FALSE(ring->isTrigger);

    limb->get<Rigidbody2D>()->setPosition({0.3f, 0});
    appear();
    steps(1);
    bubble->setActive(false);  // put away while open
    EXPECT_FALSE(ring->isTrigger) << "back as the template has it";
}

}  // namespace
}  // namespace rc::test
