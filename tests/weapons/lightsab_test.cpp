// The lightsaber: each release toggles the double blade, the force powers are charged by a lottery
// and go off with the next release, and the struck fighter gets its layers and constraints back.
#include "weapons/lightsab.h"

#include "game_state/scene_names.h"
#include "game_state/teleportable.h"
#include "platform/physics/box_collider2d.h"
#include "weapons/disemblr.h"
#include "weapons/electricity.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

// Drives a hinged pair of sabers with stick releases, then tries the two force effects on a small
// fighter. In the first half a release runs through the saber's own stepping, and the tests read
// the outcome from its collider, hinge, CollisionWeapon and linked objects. The second half needs
// no saber: it passes colliders straight to electricity and disemblr and compares layers and body
// constraints. Order counts, since warm-up, cooldown and the end of an effect are measured in
// world steps.
class LightsabTest : public WeaponTest {
  protected:
    // The saber is assembled while inactive and switched on last, so whatever runs on activation
    // finds the body, hinge and sticks in place. Main and second sabers get the same collider,
    // damage and sticks, and differ here only in name and MainSabre.
    lightsab* makeSaber(bool main, GameObject* hand) {
        GameObject* o = inactive(main ? "Saber" : "Second");
        o->setLayer(9);
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {0.27f, 5.011055f};
        auto* hinge = o->add<HingeJoint2D>();
        hinge->connectedBody = hand->get<Rigidbody2D>();
        hinge->useLimits = true;
        hinge->limits = {-90, 90};
        o->add<CollisionWeapon>()->DAMAGE = 0.03f;
        auto* s = o->add<lightsab>();
        s->MainSabre = main;
        s->maniment = 100;
        s->leftJoystick = left;
        s->rightJoystick = right;
        o->setActive(true);
        return s;
    }
    lightsab* makePair() {
        GameObject* hand = addBody("bout", 8);
        hand->get<Rigidbody2D>()->bodyType = RigidbodyType2D::Static;
        second = makeSaber(false, hand);
        lightsab* s = makeSaber(true, hand);
        s->AutreSabre = &second->gameObject();
        blade = world->createObject("DoubleBlade", &s->gameObject());
        // Blade and bolt collider start off, so finding them on later shows that the release did
        // it.
        blade->setActive(false);
        s->doubleSabreApp = blade;
        s->forceEclair = marker = inactive("LightningMark");
        bolt = inactive("Lightning");
        bolt->setLayer(9);
        bolt->add<BoxCollider2D>()->setEnabled(false);
        s->forceEclairPower = bolt;
        return s;
    }
    // Past the warm-up and the cooldown, then a push and a release of the left stick.
    void release(lightsab* s) {
        while (s->timeFirsAtt <= 101 || s->Cooldown > 0) steps(1);
        // The stick is held for one step and lifted for the next, so the saber meets both states.
        // Cooldown is set in that last step, which is why callers can count down from 10 straight
        // after this returns.
        push(left, {0.25f, 0});
        steps(1);
        lift(left);
        steps(1);
    }
    lightsab* second = nullptr;
    GameObject *blade = nullptr, *marker = nullptr, *bolt = nullptr;
};

TEST_F(LightsabTest, EachReleaseTogglesTheDoubleBladeAndItsHitStrength) {
    lightsab* s = makePair();
    auto* box = s->gameObject().get<BoxCollider2D>();
    auto* stat = s->gameObject().get<CollisionWeapon>();
    auto* hinge = s->gameObject().get<HingeJoint2D>();
    struct Mode {
        bool doubled;
        Vec2 offset, size;
        float damage, member, smallMember, weapon, limit;
    };
    // The third row repeats the first to show that the values are set for each mode and don't pile
    // up: the length goes 8.0871, 5.011055, 8.0871. The single row has the size, damage and hinge
    // limits given by makeSaber.
    const Mode modes[] = {{true, {0, -1.610428f}, {0.27f, 8.0871f}, 0.068f, 20, 25, 7, 180},
                          {false, {0, -0.0724f}, {0.27f, 5.011055f}, 0.03f, 15, 20, 5, 90},
                          {true, {0, -1.610428f}, {0.27f, 8.0871f}, 0.068f, 20, 25, 7, 180}};
    for (const Mode& m : modes) {
        release(s);
        SCOPED_TRACE(m.doubled ? "double" : "single");
        EXPECT_EQ(s->Cooldown, 10);
        EXPECT_EQ(s->DoubleActive, m.doubled);
        EXPECT_EQ(box->offset, m.offset);
        EXPECT_EQ(box->size, m.size);
        EXPECT_FLOAT_EQ(stat->DAMAGE, m.damage);
        EXPECT_FLOAT_EQ(stat->chocpowerMember, m.member);
        EXPECT_FLOAT_EQ(stat->chocpowerSmallMember, m.smallMember);
        EXPECT_FLOAT_EQ(stat->chocpowerWeapon, m.weapon);
        EXPECT_EQ(hinge->limits, (JointAngleLimits2D{-m.limit, m.limit}));
        EXPECT_EQ(blade->activeSelf(), m.doubled);
        EXPECT_EQ(second->gameObject().activeSelf(), !m.doubled) << "the second saber hides in double mode";
    }
}

TEST_F(LightsabTest, TheSecondSaberNeverTogglesNorCharges) {
    lightsab* s = makePair();
    // Both sabers read the same stick, so the main one is put away: a bolt that lights up could
    // then come only from the second.
    s->gameObject().setActive(false);
    second->powerAcitavtion = true;
    second->power = lightsab::kLightning;
    release(second);
    EXPECT_EQ(second->Cooldown, 10) << "it fires";
    EXPECT_FALSE(second->DoubleActive);
    EXPECT_EQ(second->gameObject().get<BoxCollider2D>()->size, (Vec2{0.27f, 5.011055f}));
    EXPECT_TRUE(second->powerAcitavtion) << "only the hand's saber discharges";
    EXPECT_FALSE(bolt->activeSelf());
}

TEST_F(LightsabTest, EachForcePowerIsChargedAboutOnceIn15Draws) {
    lightsab* s = makePair();
    int charged[2] = {0, 0};
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        // A power left charged would stop further draws and be counted again on each pass.
        s->powerAcitavtion = false;
        s->PowerRandom();
        if (s->powerAcitavtion) ++charged[s->power == lightsab::kPush];
        // Covers the blank draws too: power must then hold neither force power, so an earlier win
        // can't linger in it.
        EXPECT_EQ(s->powerAcitavtion, s->power == lightsab::kLightning || s->power == lightsab::kPush);
    }
    // 3000 / 15 is 200, so counts from 140 to 260 pass. For independent draws the standard
    // deviation is about 13.7, which puts these limits more than four deviations out.
    for (int n : charged) EXPECT_NEAR(n, draws / 15, 60);
    s->powerAcitavtion = true;
    s->power = lightsab::kLightning;
    s->PowerRandom();
    EXPECT_EQ(s->power, lightsab::kLightning) << "a charged power suspends the lottery";
}

TEST_F(LightsabTest, AChargedLightningStrikesOnTheNextReleaseAndStopsStrikingNineStepsLater) {
    lightsab* s = makePair();
    while (!s->powerAcitavtion || s->power != lightsab::kLightning) {
        // Clearing the flag reopens the lottery, and a charged push is thrown away until lightning
        // comes up.
        s->powerAcitavtion = false;
        s->PowerRandom();
    }
    EXPECT_TRUE(marker->activeSelf()) << "the charged mark shows";
    release(s);
    EXPECT_FALSE(s->powerAcitavtion);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_TRUE(bolt->activeSelf());
    // Turned 270 degrees counter-clockwise, an up axis of (0, 1) becomes (1, 0).
    EXPECT_NEAR(bolt->transform().rotation(), 270, 1e-3f) << "laid along the aim (+x)";
    auto* trigger = bolt->get<BoxCollider2D>();
    EXPECT_TRUE(trigger->enabled());
    // Cooldown reads 10 after the release: eight steps bring it to 2 with the trigger still on,
    // the ninth to 1, where it goes off.
    steps(8);
    EXPECT_TRUE(trigger->enabled());
    steps(1);
    EXPECT_EQ(s->Cooldown, 1);
    EXPECT_FALSE(trigger->enabled());
}

// A fighter of the right side: a root and two limbs, one of them pinned at its centre.
class ForceEffectTest : public WeaponTest {
  protected:
    void SetUp() override {
        WeaponTest::SetUp();
        fighter = world->createObject("Perso 2");
        arm = addBody("Bras", 11, "membre", {}, fighter);
        leg = addBody("Jambe", 11, "membre", {1, 0}, fighter);
        // A freeze of its own lets the tests tell giving back the old constraints from merely
        // clearing them.
        leg->get<Rigidbody2D>()->constraints = RigidbodyConstraints2D::FreezePosition;
        ground = addBody("Sol", 10);
    }
    int constraintsOf(GameObject* o) { return o->get<Rigidbody2D>()->constraints; }
    GameObject *fighter = nullptr, *arm = nullptr, *leg = nullptr, *ground = nullptr;
};

TEST_F(ForceEffectTest, TheLightningMakesTheOtherFighterIntangibleUntilItGoesOut) {
    GameObject* bolt = world->createObject("Lightning");
    bolt->setLayer(9);
    auto* e = bolt->add<electricity>();
    e->onTriggerEnter(*ground->get<Collider2D>());
    EXPECT_EQ(ground->layer(), 10) << "the arena is never made intangible";

    // Only the arm is touched, yet the leg changes too: the effect reaches the limbs under the
    // same root. The ignored ground touch before it didn't use up the strike.
    e->onTriggerEnter(*arm->get<Collider2D>());
    EXPECT_EQ(arm->layer(), layers::kGhost);
    EXPECT_EQ(leg->layer(), layers::kGhost);
    EXPECT_EQ(constraintsOf(arm), RigidbodyConstraints2D::FreezeRotation);
    EXPECT_EQ(constraintsOf(leg), RigidbodyConstraints2D::FreezeRotation);

    bolt->setActive(false);
    EXPECT_EQ(arm->layer(), 11);
    EXPECT_EQ(leg->layer(), 11);
    EXPECT_EQ(constraintsOf(arm), RigidbodyConstraints2D::None);
    EXPECT_EQ(constraintsOf(leg), RigidbodyConstraints2D::FreezePosition) << "its own freeze, as it was";

    bolt->setActive(true);
    e->onTriggerEnter(*arm->get<Collider2D>());
    world->destroy(bolt);
    steps(1);
    EXPECT_EQ(arm->layer(), 11) << "a round reload mid-strike gives them back too";
}

// Struck while it stands on the floor, the fighter passes through fighters but not through the floor:
// with its colliders off it dropped into the ground for the bolt's 20 steps.
TEST_F(ForceEffectTest, AStruckFighterStaysOnTheFloorWhileIntangible) {
    GameObject* floor = world->createObject("Sol");
    floor->setLayer(layers::kGround);
    floor->transform().setPosition({0, -0.1f - 0.5f, 0});  // the arm's box rests on it
    floor->add<BoxCollider2D>()->size = {4, 1};
    // Without weight the arm would keep its height whether or not the floor held it.
    arm->get<Rigidbody2D>()->gravityScale = 1;
    GameObject* bolt = world->createObject("Lightning");
    bolt->setLayer(9);
    bolt->add<electricity>()->onTriggerEnter(*arm->get<Collider2D>());
    steps(20);
    EXPECT_EQ(arm->layer(), layers::kGhost);
    EXPECT_GT(arm->get<Rigidbody2D>()->position().y, -0.02f);
}

TEST_F(ForceEffectTest, ThePushStiffensTheOtherFighterFor1Point5SecondsOneTouchAtATime) {
    GameObject* wave = world->createObject("Push");
    wave->setLayer(9);
    auto* d = wave->add<disemblr>();
    leg->add<teleportable>();
    d->onTriggerEnter(*arm->get<Collider2D>());
    EXPECT_TRUE(d->Eletric);
    EXPECT_EQ(constraintsOf(arm), RigidbodyConstraints2D::FreezeRotation);
    EXPECT_EQ(constraintsOf(leg), RigidbodyConstraints2D::FreezePosition) << "teleportable parts are spared";

    // Cleared by hand so that a second stiffening would be visible; it is put back below so that
    // the final None can only come from the effect ending.
    arm->get<Rigidbody2D>()->constraints = RigidbodyConstraints2D::None;
    d->onTriggerEnter(*arm->get<Collider2D>());
    EXPECT_EQ(constraintsOf(arm), RigidbodyConstraints2D::None) << "a second touch is ignored";
    arm->get<Rigidbody2D>()->constraints = RigidbodyConstraints2D::FreezeRotation;

    wave->setActive(false);  // the push fades long before the stiffness ends
    // After 74 steps the effect still holds and after 76 it is over, which fits 1.5 seconds at
    // 0.02 seconds a step.
    steps(74);
    EXPECT_TRUE(d->Eletric);
    steps(2);
    EXPECT_FALSE(d->Eletric);
    EXPECT_EQ(constraintsOf(arm), RigidbodyConstraints2D::None);
}

}  // namespace
}  // namespace rc::test
