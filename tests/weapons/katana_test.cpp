// The katana: its cooldown, the 148 steps of flame and tenfold force, and the indicator.
#include "weapons/katana.h"

#include "platform/physics/box_collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/weapon_fixture.h"
#include "weapons/weapon_frame.h"

namespace rc::test {
namespace {

// Builds a katana with a flame and a ready symbol and follows two clocks after it fires: Cooldown
// from 375 for the next power, and FireCooldown from 150 for the burn. Firing needs the warm-up, a
// push and a release, or for the computer a direction that falls to zero. The steering force
// maniment is changed in place during the burn, so its return to 2500 matters as much as its rise.
class KatanaTest : public WeaponTest {
  protected:
    // The flag picks the player, the side and the object's name together. The force of 2500 is the
    // base from which the tenfold value is checked.
    katana* makeKatana(bool player2) {
        GameObject* o = inactive(player2 ? "katana2" : "katana1");
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {1, 0.1f};
        flame = world->createObject("Flame", o);
        flame->setActive(false);
        symbol = world->createObject("Ready", o)->add<SpriteRenderer>();
        katana* k = o->add<katana>();
        k->PlayerOneOrTwo = player2;
        k->isBlue = !player2;
        k->maniment = 2500;
        k->leftJoystick = left;
        k->rightJoystick = right;
        k->fire = flame;
        k->symboleUlt = symbol;
        o->setActive(true);
        return k;
    }
    // Past the warm-up, then a push and a release of the left stick: fires on the release step.
    void fireOnce(katana* k) {
        while (k->timeFirsAtt <= 101) steps(1);
        push(left, {0.25f, 0});
        steps(2);
        lift(left);
        steps(1);
    }
    GameObject* flame = nullptr;
    SpriteRenderer* symbol = nullptr;
};

TEST_F(KatanaTest, FiringBurnsTheBladeAndMultipliesTheForceFor148Steps) {
    katana* k = makeKatana(false);
    fireOnce(k);
    ASSERT_EQ(k->Cooldown, 375) << "set on the firing step";
    EXPECT_EQ(k->FireCooldown, 150);
    // Ten times 2500. The field itself holds the raised value, so whatever reads maniment during
    // the burn gets 25000.
    EXPECT_FLOAT_EQ(k->maniment, 25000);
    EXPECT_TRUE(flame->activeSelf());
    EXPECT_EQ(symbol->color, (Color{1, 1, 1, 0.3f}));

    // FireCooldown is down to 150 - 147 = 3 and the blade still burns. The step after brings it to
    // 2, and there the flame goes out and the force returns.
    steps(147);
    EXPECT_EQ(k->FireCooldown, 3);
    EXPECT_FLOAT_EQ(k->maniment, 25000) << "still burning after 147 steps";
    EXPECT_TRUE(flame->activeSelf());
    steps(1);
    EXPECT_EQ(k->Cooldown, 375 - 148);
    EXPECT_FLOAT_EQ(k->maniment, 2500) << "restored once, 148 steps after firing";
    EXPECT_FALSE(flame->activeSelf());
    EXPECT_EQ(symbol->color, Color::white());
    // A second division would give 250, so ten more steps show that the restoring happens once and
    // not on each step after the burn.
    steps(10);
    EXPECT_FLOAT_EQ(k->maniment, 2500) << "and not divided again";
}

TEST_F(KatanaTest, AReleaseDuringTheCooldownIsIgnoredAndReadinessRepaintsTheSideColour) {
    katana* k = makeKatana(false);
    fireOnce(k);
    push(left, {0, 0.25f});
    steps(2);
    lift(left);
    steps(1);
    EXPECT_GT(k->Cooldown, 360) << "no second firing";
    EXPECT_FALSE(k->PowerhitReady);
    while (k->Cooldown > 0) steps(1);
    // The end of the burn had left the symbol white, and the side's colour returns when Cooldown
    // reaches 0. True asks for the blue side, which makeKatana(false) set up.
    EXPECT_EQ(symbol->color, weapon_frame::sideReadyColor(true));
}

TEST_F(KatanaTest, TheSteeringForcePushesTheBladeAlongTheAim) {
    katana* k = makeKatana(false);
    push(left, {0.25f, 0});
    // Ten steps are far short of the warm-up, so steering works before the power can be fired. The
    // body has no gravity, so the speed in y should stay near zero.
    steps(10);
    EXPECT_GT(k->rb->velocity.x, 0.5f);
    EXPECT_NEAR(k->rb->velocity.y, 0, 1e-3f);
}

TEST_F(KatanaTest, TheComputerFiresWhenItsDirectionFallsToZero) {
    katana* k = makeKatana(true);
    bout2->AI = true;
    bout2->direction = {1, 0};
    while (k->timeFirsAtt <= 101) steps(1);
    // One step past the warm-up with the direction still held arms the power. Without it the drop
    // to zero would find nothing ready to fire.
    steps(1);
    EXPECT_TRUE(k->PowerhitReady);
    bout2->direction = {};
    steps(1);
    EXPECT_EQ(k->Cooldown, 375);
    EXPECT_FLOAT_EQ(k->maniment, 25000);
}

}  // namespace
}  // namespace rc::test
