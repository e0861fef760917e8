// The dagger: a burst of three slashes, each throwing the slash object that carries the holder,
// then the long cooldown; the holder's colliders come back, also when a slash is cut short.
#include "weapons/Knife.h"

#include "platform/physics/box_collider2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/teleportKnife.h"
#include "weapons/weapon_fixture.h"
#include "weapons/weapon_frame.h"

namespace rc::test {
namespace {

// Plays stick pushes and releases against a small fighter holding the dagger, and watches the
// slash object that the dagger throws. makeKnife builds holder, dagger and slash and stores
// pointers to them in the fixture's fields, which stay null until it has run. Each test then calls
// warmUp before its first release, and waitReady where a further release has to count. Time moves
// only through counted steps, so the cooldown figures can be checked exactly.
class KnifeTest : public WeaponTest {
  protected:
    // A holder ("Perso": trunk, arm, one collider switched off beforehand) with the dagger and its slash.
    Knife* makeKnife() {
        holder = world->createObject("Perso");
        trunk = addBody("Corps", 8, "pointfaible", {0, 2}, holder);
        arm = addBody("Bras", 8, "membre", {0.6f, 2}, holder);
        spare = addBody("Spare", 8, "membre", {-1, 0}, holder)->get<BoxCollider2D>();
        // Switched off before the dagger exists, so the tests can tell colliders being restored to
        // their former state from colliders simply being switched on.
        spare->setEnabled(false);
        // Built inactive so that every component and field below is in place before
        // setActive(true) starts the dagger.
        GameObject* o = inactive("Knife", holder);
        o->transform().setPosition({1, 2, 0});
        o->add<SpriteRenderer>();
        o->add<Rigidbody2D>()->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {0.8f, 0.1f};
        trail = world->createObject("Trace", o)->add<LineRenderer>();
        trail->setEnabled(false);
        slice = inactive("Slice Teleportation", o);
        slice->add<Rigidbody2D>()->gravityScale = 0;
        slice->add<CircleCollider2D>()->isTrigger = true;
        auto* tk = slice->add<teleportKnife>();
        tk->Corps = trunk;
        tk->PointToChange = holder;
        tk->DistanceToTeleport = {0, 4, 0};
        tk->yVeloce = 2.2f;
        Knife* k = o->add<Knife>();
        k->IsBlue = true;
        k->leftJoystick = left;
        k->rightJoystick = right;
        k->TraceKnife = trail;
        k->SliceKnife = slice;
        o->setActive(true);
        return k;
    }
    // Steps until timeFirsAtt has passed 101, after which the tests expect a release to fire.
    void warmUp(Knife* k) {
        while (k->timeFirsAtt <= 101) steps(1);
    }
    // A push and a release of the left stick; the slash fires on the release step.
    void pushAndRelease(Vec2 aim = {0.25f, 0}) {
        push(left, aim);
        steps(2);
        lift(left);
        steps(1);
    }
    void waitReady(Knife* k) {
        while (k->Cooldown > 0) steps(1);
    }
    // Leaves out spare on purpose: it starts switched off and has to be checked for the opposite
    // result.
    bool allCollidersOn() {
        for (GameObject* o : {trunk, arm})
            if (!o->get<Collider2D>()->enabled()) return false;
        return true;
    }
    GameObject *holder = nullptr, *trunk = nullptr, *arm = nullptr, *slice = nullptr;
    Collider2D* spare = nullptr;
    LineRenderer* trail = nullptr;
};

TEST_F(KnifeTest, ABurstIsThreeSlashesThenTheLongCooldown) {
    Knife* k = makeKnife();
    warmUp(k);
    EXPECT_EQ(k->ImageIsReady->color, weapon_frame::sideReadyColor(true));
    struct Expect {
        int slashes, cooldown;
    };
    // The count goes 1, 2 and back to 0, so the third slash closes the burst and brings the
    // 250-step cooldown instead of 20.
    for (Expect e : {Expect{1, 20}, Expect{2, 20}, Expect{0, 250}}) {
        waitReady(k);
        pushAndRelease();
        EXPECT_EQ(k->numberOfUlt, e.slashes);
        EXPECT_EQ(k->Cooldown, e.cooldown);
        EXPECT_TRUE(trail->enabled()) << "every slash draws its trail";
    }
    EXPECT_EQ(k->ImageIsReady->color, Color::white()) << "spent after the third";
    // Long enough for the slash to end and the trail to go, yet far inside the 250-step cooldown,
    // so nothing new has fired.
    steps(40);
    EXPECT_FALSE(trail->enabled()) << "the trail narrows away";
    EXPECT_TRUE(allCollidersOn());
    EXPECT_FALSE(spare->enabled()) << "a collider that was off stays off";
}

TEST_F(KnifeTest, AReleaseWithinTwentyStepsOfASlashIsIgnored) {
    Knife* k = makeKnife();
    warmUp(k);
    pushAndRelease();
    ASSERT_EQ(k->numberOfUlt, 1);
    pushAndRelease();
    EXPECT_EQ(k->numberOfUlt, 1);
    // The first slash left 20 on its release step; the second push and release takes 2 + 1 steps,
    // and 20 - 3 = 17. Had it fired, the value would be 20 again.
    EXPECT_EQ(k->Cooldown, 17);
}

TEST_F(KnifeTest, TheSlashCarriesTheWholeHolderKeepingItsPose) {
    Knife* k = makeKnife();
    warmUp(k);
    pushAndRelease({0, 0.25f});
    ASSERT_TRUE(slice->activeSelf());
    EXPECT_GT(slice->get<Rigidbody2D>()->velocity.y, 1) << "thrown along the aim";
    steps(1);
    EXPECT_FALSE(allCollidersOn()) << "the holder passes through while the slash flies";
    EXPECT_TRUE(slice->get<Collider2D>()->enabled()) << "but the slash keeps its own";
    // Taken before the carry, so the check after it can show that the limbs moved together and not
    // each to its own spot.
    float armFromTrunk = arm->get<Rigidbody2D>()->position().x - trunk->get<Rigidbody2D>()->position().x;
    while (slice->get<teleportKnife>()->time < teleportKnife::kCarryAt - 1) steps(1);
    // Read one step before the carry, because the next step moves the holder; the 0.05 tolerance
    // leaves room for the motion within that step.
    Vec2 landing = slice->get<Rigidbody2D>()->position() + Vec2{0, 2};
    steps(1);
    EXPECT_NEAR(trunk->get<Rigidbody2D>()->position().x, landing.x, 0.05f);
    EXPECT_NEAR(trunk->get<Rigidbody2D>()->position().y, landing.y, 0.05f);
    EXPECT_NEAR(arm->get<Rigidbody2D>()->position().x - trunk->get<Rigidbody2D>()->position().x, armFromTrunk,
                1e-3f);
    while (slice->activeSelf()) steps(1);
    EXPECT_TRUE(allCollidersOn());
    // The upward speed left after the carry comes from yVeloce, set to 2.2 in makeKnife: 2.2 / 1.1
    // = 2.
    EXPECT_NEAR(trunk->get<Rigidbody2D>()->velocity.y, 2.2f / 1.1f, 1e-3f);
}

TEST_F(KnifeTest, ASlashCutShortGivesTheCollidersBack) {
    Knife* k = makeKnife();
    warmUp(k);
    pushAndRelease();
    steps(3);
    // Without this the test would prove nothing, as colliders that never went off would also be on
    // at the end.
    ASSERT_FALSE(allCollidersOn());
    k->gameObject().setActive(false);  // the dagger put away mid-slash
    EXPECT_TRUE(allCollidersOn());
    EXPECT_FALSE(spare->enabled());
}

TEST_F(KnifeTest, APartShrunkToNothingDuringTheSlashIsLeftOff) {
    Knife* k = makeKnife();
    // Joins the holder after the dagger was activated and is still expected to go off, so the set
    // of colliders cannot be fixed at activation.
    GameObject* bubble = addBody("Bouclier", 9, "Untagged", {0, 2}, holder);
    warmUp(k);
    pushAndRelease();
    steps(1);
    ASSERT_FALSE(bubble->get<Collider2D>()->enabled());
    bubble->transform().setLocalScale({0, 0, 0});  // the shield going down: no shape to switch on
    while (slice->activeSelf()) steps(1);
    EXPECT_TRUE(allCollidersOn());
    // The counterpart of the spare collider: this one was on before the slash, but with zero scale
    // it must not be switched back on.
    EXPECT_FALSE(bubble->get<Collider2D>()->enabled());
}

}  // namespace
}  // namespace rc::test
