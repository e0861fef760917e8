// Every unlock number a round can draw (1..25) unlocks an accessory on each side of the real menu.
#include <gtest/gtest.h>

#include <set>

#include "app/driver.h"
#include "game_state/SkinBleu.h"
#include "game_state/SkinRouge.h"

namespace rc::test {
namespace {

TEST(AccessoryUnlocks, EveryDrawableNumberUnlocksSomethingOnBothSides) {
    Session s;
    s.options.headless = true;
    s.options.scene = "Menu";
    ASSERT_EQ(startSession(s), std::nullopt);
    std::set<int> left, right;
    for (SkinBleu* b : s.world->findAll<SkinBleu>(true)) left.insert(b->UnlockNum);
    for (SkinRouge* r : s.world->findAll<SkinRouge>(true)) right.insert(r->UnlockNum);
    for (int k = 1; k <= 25; ++k) {
        EXPECT_TRUE(left.count(k)) << "left side, unlock number " << k;
        EXPECT_TRUE(right.count(k)) << "right side, unlock number " << k;
    }
}

}  // namespace
}  // namespace rc::test
