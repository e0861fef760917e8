// The first-inactive pool: what a shot or a cast takes, and what it does when everything is out.
#include "combat/object_pool.h"
#include "combat/combat_fixture.h"

namespace rc::test {
namespace {

class ObjectPoolTest : public CombatTest {};

TEST_F(ObjectPoolTest, TakesTheFirstFreeObjectInOrderAndNothingWhenAllAreOut) {
    GameObject* parked = world->createObject("Parked");
    parked->setActive(false);
    GameObject* underParked = world->createObject("Under parked", parked);  // active itself, parent off
    GameObject* a = inactive("A");
    GameObject* b = inactive("B");
    std::vector<Handle<GameObject>> pool{a, underParked, b};

    EXPECT_EQ(object_pool::firstInactive(pool), a);
    a->setActive(true);
    EXPECT_EQ(object_pool::firstInactive(pool), underParked) << "free in the hierarchy counts";
    parked->setActive(true);
    EXPECT_EQ(object_pool::firstInactive(pool), b);
    b->setActive(true);
    EXPECT_EQ(object_pool::firstInactive(pool), nullptr);
    b->setActive(false);
    EXPECT_EQ(object_pool::firstInactive(pool), b) << "a returned object is free again";
    a->setActive(false);
    world->destroy(a);
    steps(1);
    EXPECT_EQ(object_pool::firstInactive(pool), b) << "a destroyed entry is skipped";
    EXPECT_EQ(object_pool::firstInactive({}), nullptr);
}

}  // namespace
}  // namespace rc::test
