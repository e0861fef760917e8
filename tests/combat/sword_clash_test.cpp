// The real duel's swords: a blade meeting the other blade clashes (stun, spark), as with any weapon.
#include <gtest/gtest.h>

#include "app/driver.h"
#include "combat/CollisionWeapon.h"
#include "fighters/PlayerDirection.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/rigidbody2d.h"
#include "weapons/Sword.h"

namespace rc::test {
namespace {

// Runs the real duel scene but calls the collision handler directly, so the result does not depend
// on when two computer-played fighters happen to cross swords.
TEST(SwordClash, BladeOnBladeStunsTheHolderAndSparks) {
    Session s;
    s.options.headless = true;
    s.options.scene = "duel";
    s.options.weapons = std::pair{1, 1};
    s.options.aiVsAi = std::pair{5, 5};
    ASSERT_EQ(startSession(s), std::nullopt);
    World& w = *s.world;
    for (int i = 0; i < 5; ++i) w.frame(w.time().fixedDeltaTime);

    std::vector<CollisionWeapon*> blades;
    // Keeps the swords that carry a CollisionWeapon and are active in the hierarchy; two must
    // remain, as the loop below pairs them by index.
    for (Sword* sword : w.findAll<Sword>(false))
        if (auto* cw = sword->gameObject().get<CollisionWeapon>();
            cw && sword->gameObject().activeInHierarchy())
            blades.push_back(cw);
    ASSERT_EQ(blades.size(), 2u);
    for (int side = 0; side < 2; ++side) {
        CollisionWeapon* blade = blades[static_cast<size_t>(side)];
        // With side 0 the other blade is number 1, and with side 1 it is number 0, so each blade
        // strikes once and is struck once.
        GameObject& other = blades[static_cast<size_t>(1 - side)]->gameObject();
        auto* holder = blade->PlayerBout ? blade->PlayerBout->get<PlayerDirection>() : nullptr;
        ASSERT_NE(holder, nullptr);
        // Both sides start from the same fixed values, so nothing left over from the five frames
        // above can decide the outcome; stun above 0 must then come from this contact.
        holder->stunBras = 0;
        blade->TimeReCollision = -1;
        blade->Membre->velocity = {0, 10};
        Vec2 at = other.transform().position().xy();
        Collision2D c;
        c.gameObject = &other;
        c.rigidbody = other.get<Rigidbody2D>();
        c.collider = other.get<Collider2D>();
        // One contact point, at the other blade's position, with the normal pointing up.
        c.contacts.push_back({at, {0, 1}, 0});
        blade->onCollisionEnter(c);
        EXPECT_GT(holder->stunBras, 0) << "side " << side;
        ASSERT_TRUE(blade->collision);
        EXPECT_TRUE(blade->collision->activeInHierarchy()) << "the spark, side " << side;
    }
}

}  // namespace
}  // namespace rc::test
