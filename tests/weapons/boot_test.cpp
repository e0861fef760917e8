// The boot: the kick, one blast per kick on the next thing it strikes, and the trail's colours.
#include "weapons/Boot.h"
#include "platform/physics/box_collider2d.h"
#include "weapons/weapon_fixture.h"
#include "weapons/weapon_frame.h"

namespace rc::test {
namespace {

// The legs and joysticks come from the base fixture; the trail and the blast are made with the
// boot and are null before that.
class BootTest : public WeaponTest {
  protected:
    Boot* makeBoot() {
        GameObject* o = inactive("Boot");
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {0.6f, 0.3f};
        GameObject* trailObject = world->createObject("Trail", o);
        trail = trailObject->add<ParticleSystem>();
        blast = world->createObject("Blast", o);
        // The blast has a kinematic body of its own, so forces and gravity do not move it.
        blast->add<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        blast->setActive(false);
        auto* b = o->add<Boot>();
        // Picks the side whose ready colour the trail must show again after the cooldown.
        b->IsBlue = true;
        b->rb = rb;
        b->leftJoystick = left;
        b->rightJoystick = right;
        b->vite = leg1;
        b->vite2 = leg2;
        b->YOYO = trailObject;
        b->TrailYOYO = trail;
        b->ExplosionYoyo = blast;
        o->setActive(true);
        return b;
    }
    // Waits for both the warm-up and any cooldown, so it can be called again after an earlier
    // kick. Two steps with the stick held arm the kick and the step after the release fires it.
    void kick(Boot* b) {
        while (b->timeFirsAtt <= 101 || b->Cooldown > 0) steps(1);
        push(left, {0.25f, 0});
        steps(2);
        lift(left);
        steps(1);
    }
    ParticleSystem* trail = nullptr;
    GameObject* blast = nullptr;
};

// Switching the boot on is enough; no kick or step is needed for the legs to change.
TEST_F(BootTest, WornBootsMakeTheLegsKickHarder) {
    makeBoot();
    EXPECT_EQ(leg1->revSpeed, Boot::kLegKick);
    EXPECT_EQ(leg2->revSpeed, Boot::kLegKick);
}

TEST_F(BootTest, AKickBlowsUpOnTheFirstThingItStrikesOnlyOnce) {
    Boot* b = makeBoot();
    GameObject* wall = addBody("Wall", 10);
    kick(b);
    ASSERT_EQ(b->Cooldown, Boot::kCooldown);
    EXPECT_TRUE(b->GoOn);
    // The stick was pushed sideways, so this upward speed belongs to the kick and not to the aim.
    EXPECT_GT(b->rb->velocity.y, 10) << "kicked upward";
    EXPECT_EQ(trail->trailColorOverLifetime, Color::white());

    b->onCollisionEnter(contact(*wall, {{0, 0}}));
    EXPECT_TRUE(blast->activeSelf());
    EXPECT_FALSE(b->GoOn);
    // Switched off by hand, so a second blast would show up as active again.
    blast->setActive(false);
    b->onCollisionEnter(contact(*wall, {{0, 0}}));
    EXPECT_FALSE(blast->activeSelf()) << "one blast per kick";
}

TEST_F(BootTest, ABlastStillOutIsNotRestarted) {
    Boot* b = makeBoot();
    GameObject* wall = addBody("Wall", 10);
    blast->setActive(true);
    // A spot well away from the contact at the origin, where a restarted blast would be easy to
    // tell apart.
    blast->transform().setPosition({5, 5, 0});
    kick(b);
    b->onCollisionEnter(contact(*wall, {{0, 0}}));
    EXPECT_NEAR(blast->transform().position().x, 5, 1e-4f) << "left where it was";
    EXPECT_FALSE(b->GoOn) << "the kick is spent all the same";
}

TEST_F(BootTest, AKickThatStrikesNothingEndsQuietlyWithItsCooldown) {
    Boot* b = makeBoot();
    kick(b);
    // Holds the boot in place so that it cannot meet anything by itself and spend the kick before
    // its cooldown ends.
    b->rb->constraints = RigidbodyConstraints2D::FreezeAll;
    while (b->Cooldown > 1) steps(1);
    EXPECT_TRUE(b->GoOn) << "live through the whole cooldown";
    EXPECT_EQ(trail->trailColorOverLifetime, Color::white());
    // Takes the cooldown from 1 to 0, the step on which an unspent kick ends and the trail takes
    // its side's colour again.
    steps(1);
    EXPECT_FALSE(b->GoOn);
    EXPECT_FALSE(blast->activeSelf());
    EXPECT_EQ(trail->trailColorOverLifetime, weapon_frame::sideReadyColor(true));
}

}  // namespace
}  // namespace rc::test
