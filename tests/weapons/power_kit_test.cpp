// The pieces powers share: the ghostly holder, carrying a fighter, launching from the weapon's pose
// and the power layer swap.
#include "platform/render/sprite_renderer.h"
#include "weapons/ghost_holder.h"
#include "weapons/power_effects.h"
#include "weapons/weapon_fixture.h"
#include "weapons/weapon_pose.h"

namespace rc::test {
namespace {

// Checks the helpers directly, without a running power. fighter() builds one root with body parts,
// a bubble and a weapon, and keeps them in the fixture's members so that a test can compare their
// state before and after a call. The ghost test goes through apply, a repeated apply and restore,
// while the others check carrying, placing and launching, and the layer mapping by their results.
class PowerKitTest : public WeaponTest {
  protected:
    // A fighter root with two parts on its body layer, a shield bubble on its own layer, a weapon.
    GameObject* fighter() {
        GameObject* root = world->createObject("Perso");
        head = addBody("Tete", 8, "Untagged", {0, 2}, root);
        // Head, leg and shield get different alphas (1, 0.8 and 0.5), so restoring one shared
        // value would fail.
        head->add<SpriteRenderer>()->color = {1, 0, 0, 1};
        leg = addBody("Jambe", 8, "Untagged", {0.5f, 0}, root);
        leg->add<SpriteRenderer>()->color = {0, 0, 1, 0.8f};
        shield = world->createObject("Bouclier", root);
        shield->setLayer(13);
        shield->add<SpriteRenderer>()->color = {1, 1, 1, 0.5f};
        // On the weapon layer and tagged as a weapon, to show that the ghost passes it over
        // although it hangs under the same root.
        blade = addBody("Sword", 9, "arme", {1, 1}, root);
        blade->add<SpriteRenderer>();
        return root;
    }
    GameObject *head = nullptr, *leg = nullptr, *shield = nullptr, *blade = nullptr;
};

TEST_F(PowerKitTest, TheGhostlyHolderRestoresEachObjectsOwnLayerAndAlpha) {
    GameObject* root = fighter();
    GhostHolder ghost;
    ghost.apply(*root, 0.4f);
    for (GameObject* o : {head, leg, shield}) {
        EXPECT_EQ(o->layer(), GhostHolder::kGhostLayer) << o->name;
        EXPECT_FLOAT_EQ(o->get<SpriteRenderer>()->color.a, 0.4f) << o->name;
    }
    EXPECT_EQ(blade->layer(), 9) << "the weapon keeps its layer";
    ghost.apply(*root, 0.1f);  // a second call must not overwrite what was saved
    // The head disappears while its state is still saved. restore() must cope with that and go on
    // to the leg and the shield.
    world->destroy(head);
    steps(1);
    ghost.restore();
    EXPECT_FALSE(ghost.ghostly());
    EXPECT_EQ(leg->layer(), 8);
    // Had the second apply saved again, this would come back as 0.4, the ghost's alpha, and the
    // layer would stay the ghost layer.
    EXPECT_FLOAT_EQ(leg->get<SpriteRenderer>()->color.a, 0.8f);
    EXPECT_EQ(leg->get<SpriteRenderer>()->color.b, 1) << "only the alpha was touched";
    EXPECT_EQ(shield->layer(), 13) << "the bubble is no body part";
    EXPECT_FLOAT_EQ(shield->get<SpriteRenderer>()->color.a, 0.5f);
    ghost.restore();  // nothing left to restore: harmless
    EXPECT_EQ(leg->layer(), 8);
}

TEST_F(PowerKitTest, CarryingAFighterMovesEveryBodyByOneOffset) {
    GameObject* root = fighter();
    auto* anchor = head->get<Rigidbody2D>();
    steps(1);
    // The anchor goes from (0, 2) to (10, 5), an offset of (10, 3). Added to the leg at (0.5, 0)
    // it gives (10.5, 3), and to the blade at (1, 1) an x of 11.
    weapon_pose::carryFighter(*root, *anchor, {10, 5});
    EXPECT_EQ(anchor->position(), Vec2(10, 5));
    EXPECT_NEAR(leg->get<Rigidbody2D>()->position().x, 10.5f, 1e-5f) << "the pose is kept";
    EXPECT_NEAR(leg->get<Rigidbody2D>()->position().y, 3, 1e-5f);
    EXPECT_NEAR(blade->get<Rigidbody2D>()->position().x, 11, 1e-5f);
}

TEST_F(PowerKitTest, ALaunchStartsAtTheWeaponsPoseAndPushesInOwnOrWorldAxes) {
    GameObject* weapon = world->createObject("Weapon");
    weapon->transform().setPose({2, 1, 0}, 90);
    // The shot ends up turned 180 degrees, so its own up is world down.
    for (auto [axes, expectedY] :
         {std::pair{weapon_pose::Axes::Own, -3.f}, std::pair{weapon_pose::Axes::World, 3.f}}) {
        GameObject* shot = addBody("Shot", 9);
        auto* rb = shot->get<Rigidbody2D>();
        // Left over from an earlier flight, as with a pooled shot. The launch must clear it, or it
        // would add to the expected momentum.
        rb->velocity = {5, 5};
        // The weapon is turned 90 degrees, so its own (1, 0) is world (0, 1) and the shot lands at
        // (2, 1) + (0, 1) = (2, 2). The angles add up to 180.
        weapon_pose::placeAt(*shot, weapon->transform(), {{1, 0}, 90});
        EXPECT_NEAR(shot->transform().position().x, 2, 1e-5f) << "shifted along the weapon's own x";
        EXPECT_NEAR(shot->transform().position().y, 2, 1e-5f);
        EXPECT_NEAR(shot->transform().rotation(), 180, 1e-3f) << "turned from the weapon's angle";
        EXPECT_TRUE(shot->activeSelf());
        weapon_pose::launch(*shot, {0, 3}, axes);
        // Compared as momentum, so the expected 3 holds whatever mass addBody gives.
        Vec2 momentum = rb->velocity * rb->mass;
        EXPECT_NEAR(momentum.x, 0, 1e-3f) << "started from rest";
        EXPECT_NEAR(momentum.y, expectedY, 1e-3f);
        // Removed, with a step after it, so the second launch does not meet the first shot.
        world->destroy(shot);
        steps(1);
    }
}

// Layers 9 and 18 swap with each other, as do 12 and 19. Others, such as 8 and 20, come back
// unchanged.
TEST(PowerLayers, SwapBetweenRestAndPowerLayers) {
    struct Case {
        int from, to;
    };
    for (Case c : {Case{9, 18}, Case{18, 9}, Case{12, 19}, Case{19, 12}, Case{8, 8}, Case{20, 20}})
        EXPECT_EQ(power_effects::swapPowerLayer(c.from), c.to) << c.from;
}

}  // namespace
}  // namespace rc::test
