// The throwing stars: three throws, then the fire dash whose ghost, force and collider are undone
// 118 steps later, each object back on its own layer with its own alpha.
#include "weapons/Shuriken.h"

#include "platform/physics/circle_collider2d.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

// Takes the weapon through its cycle of three throws and a dash, releasing the stick once per
// action. makeShuriken places the weapon, a torso and a bubble under one holder, which is also the
// PlayerParent whose parts the dash turns into ghosts. The tests compare layers, alphas, the
// collider and maniment during the dash and after it, both when it runs its course and when the
// weapon is switched off halfway.
class ShurikenTest : public WeaponTest {
  protected:
    Shuriken* makeShuriken() {
        holder = world->createObject("Perso");
        torso = addBody("Corps", 8, "Untagged", {}, holder);
        // Below 1, so a restore to full opacity instead of the saved value would show.
        torso->add<SpriteRenderer>()->color = {1, 1, 1, 0.8f};
        bubble = world->createObject("Bouclier", holder);
        bubble->setLayer(12);  // the block bubble fights on its own layer
        bubble->add<SpriteRenderer>();
        GameObject* o = inactive("Shuriken", holder);
        o->setLayer(9);
        o->tag = "arme";
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        o->add<CircleCollider2D>()->radius = 0.3f;
        o->add<SpriteRenderer>();
        star = addBody("Star", 9, "arme", {4, 4});
        star->setActive(false);
        fire = world->createObject("Fire", o);
        fire->setActive(false);
        dashReady = world->createObject("FireReady", o);
        dashReady->setActive(false);
        symbol = world->createObject("Ready", o)->add<SpriteRenderer>();
        auto* s = o->add<Shuriken>();
        s->maniment = 100;
        s->leftJoystick = left;
        s->rightJoystick = right;
        s->Montagne = star;
        s->fire = fire;
        s->FireCooldownIndic = dashReady;
        s->symboleUlt = symbol;
        s->PlayerParent = holder;
        // Activated last, when the fields the weapon works with are filled in.
        o->setActive(true);
        return s;
    }
    // Waits out both the warm-up and the cooldown, then pushes and lifts. It returns on the step
    // the action fires, so the caller sees the cooldown at its full value.
    void release(Shuriken* s) {
        while (s->timeFirsAtt <= 101 || s->Cooldown > 0) steps(1);
        push(left, {0.25f, 0});
        steps(1);
        lift(left);
        steps(1);
    }
    GameObject *holder = nullptr, *torso = nullptr, *bubble = nullptr, *star = nullptr, *fire = nullptr,
               *dashReady = nullptr;
    SpriteRenderer* symbol = nullptr;
};

TEST_F(ShurikenTest, ThreeThrowsThenADashUndone118StepsLater) {
    Shuriken* s = makeShuriken();
    for (int n = 1; n <= 3; ++n) {
        release(s);
        SCOPED_TRACE(n);
        EXPECT_EQ(s->Cooldown, 50);
        EXPECT_EQ(s->NumberShuriken, n);
        EXPECT_TRUE(star->activeSelf());
        EXPECT_FALSE(symbol->enabled()) << "hidden by the throw";
        // The throw's speed is read one step after the release, when the star is under way.
        steps(1);
        EXPECT_GT(star->get<Rigidbody2D>()->velocity.x, 10) << "thrown along the aim";
    }
    while (s->Cooldown > 0) steps(1);
    EXPECT_TRUE(dashReady->activeSelf()) << "the dash is next";
    EXPECT_FALSE(symbol->enabled());

    // With three throws counted, the same gesture starts the dash and sets the count back to 0.
    release(s);
    // Longer than the 118 steps of the dash, so the next release cannot come before the ghost is
    // undone.
    EXPECT_EQ(s->Cooldown, 125);
    EXPECT_EQ(s->NumberShuriken, 0);
    EXPECT_EQ(s->FireCooldown, 120);
    EXPECT_FLOAT_EQ(s->maniment, 2000);
    EXPECT_TRUE(fire->activeSelf());
    EXPECT_FALSE(dashReady->activeSelf());
    EXPECT_FALSE(s->gameObject().get<Collider2D>()->enabled());
    EXPECT_EQ(torso->layer(), 20);
    EXPECT_FLOAT_EQ(torso->get<SpriteRenderer>()->color.a, 0);
    EXPECT_EQ(bubble->layer(), 20);

    // Together with the single step below this pins the end of the dash to step 118, neither
    // earlier nor later.
    steps(117);
    EXPECT_EQ(torso->layer(), 20) << "still a ghost after 117 steps";
    steps(1);
    EXPECT_FLOAT_EQ(s->maniment, 100);
    EXPECT_FALSE(fire->activeSelf());
    EXPECT_TRUE(s->gameObject().get<Collider2D>()->enabled());
    EXPECT_EQ(torso->layer(), 8);
    EXPECT_FLOAT_EQ(torso->get<SpriteRenderer>()->color.a, 0.8f) << "its own alpha";
    EXPECT_EQ(bubble->layer(), 12) << "the bubble is not made a body part";
    EXPECT_EQ(s->gameObject().layer(), 9) << "the weapon stays a weapon";
    while (s->Cooldown > 0) steps(1);
    EXPECT_TRUE(symbol->enabled()) << "a star is next";
}

TEST_F(ShurikenTest, ARoundEndingMidDashLeavesNoGhost) {
    Shuriken* s = makeShuriken();
    // Skips the three throws, so the next release is the dash.
    s->NumberShuriken = 3;
    release(s);
    ASSERT_EQ(torso->layer(), 20);
    steps(10);
    // Only 10 of the 118 steps have passed and none runs before the checks, so switching the
    // weapon off must restore everything itself.
    s->gameObject().setActive(false);
    EXPECT_EQ(torso->layer(), 8);
    EXPECT_FLOAT_EQ(s->maniment, 100);
    EXPECT_TRUE(s->gameObject().get<Collider2D>()->enabled());
}

}  // namespace
}  // namespace rc::test
