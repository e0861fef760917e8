// The line between two objects: it follows both ends and hides once an end is put away or gone.
#include "weapons/LineBetween.h"

#include "combat/combat_fixture.h"

namespace rc::test {
namespace {

// Draws a line between a moving and a resting body, then takes its ends away one after the other
// to see it hide. The static span helper is checked on its own with fixed points.
class LineBetweenTest : public CombatTest {};

TEST_F(LineBetweenTest, FollowsBothEndsAndHidesWhenOneIsPutAwayOrDestroyed) {
    GameObject* a = addBody("ball", 0, "Untagged", {1, 2});
    GameObject* b = addBody("hand", 0, "Untagged", {-3, 0});
    // Keeps one end moving, so a line that remembered its starting point would be caught: at speed
    // 5, ten steps of 0.02 carry it about 1 unit, from x = 1 to about 2.
    a->get<Rigidbody2D>()->velocity = {5, 0};
    GameObject* o = inactive("String");
    auto* line = o->add<LineRenderer>();
    auto* between = o->add<LineBetween>();
    between->from = a;
    between->to = b;
    o->setActive(true);

    steps(10);
    ASSERT_EQ(line->positionCount(), 2);
    Vec3 p0 = line->getPosition(0), p1 = line->getPosition(1);
    EXPECT_NEAR(p0.x, a->transform().position().x, 1e-4f) << "drawn where the moving end is now";
    EXPECT_GT(p0.x, 1.5f);
    EXPECT_EQ(p0.z, -2);
    EXPECT_EQ(p1.xy(), Vec2(-3, 0));
    EXPECT_TRUE(line->enabled());

    b->setActive(false);
    steps(1);
    EXPECT_FALSE(line->enabled()) << "an end put away";
    // Hiding has to be reversible while both ends still exist.
    b->setActive(true);
    steps(1);
    EXPECT_TRUE(line->enabled());

    world->destroy(a);
    steps(2);
    EXPECT_FALSE(line->enabled()) << "an end destroyed";
}

TEST_F(LineBetweenTest, SpanMakesTwoPointsAtTheGivenDepth) {
    auto* line = world->createObject("Rope")->add<LineRenderer>();
    // More points than needed, so span has to cut the count down to two.
    line->setPositionCount(5);
    LineBetween::span(line, {1, 1}, {2, 3}, -1);
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->getPosition(0), Vec3(1, 1, -1));
    EXPECT_EQ(line->getPosition(1), Vec3(2, 3, -1));
    LineBetween::span(nullptr, {}, {}, 0);  // no line: nothing to do
}

}  // namespace
}  // namespace rc::test
