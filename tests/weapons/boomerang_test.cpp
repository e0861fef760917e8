// A boomerang of the pair: thrown only from the hand, caught no sooner than 20 steps after the
// throw and flown in from where it is caught, held to 50 of speed, the pair's layers after a hit, and
// the return pulses.
#include "weapons/Boomerang.h"

#include <algorithm>

#include "platform/physics/circle_collider2d.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

// Throws, catches and collides one boomerang of a pair, with its timing counted in simulation
// steps. makeBoomerang hangs it by a hinge on a hand at the origin, and throwIt arms it with the
// stick and lets go, which opens the hinge. Tests then place the body and set its velocity by
// hand, so that distance, waiting time and pull can be checked apart from each other. Collisions
// are passed in directly while the objects they name stand far away, so physics adds no contacts
// of its own.
class BoomerangTest : public WeaponTest {
  protected:
    Boomerang* makeBoomerang() {
        handObject = addBody("hand", 8, "Untagged", {0, 0});
        hand = handObject->get<Rigidbody2D>();
        // A kinematic hand isn't moved by the hinge or by impacts, so it stays at (0, 0) and
        // distances to it are known.
        hand->bodyType = RigidbodyType2D::Kinematic;
        // The partner is a bare inactive object with no boomerang behaviour, so a change of its
        // layer must come from the one under test.
        other = inactive("Boomerang 2");
        other->setLayer(9);
        GameObject* o = inactive("Boot1");
        o->setLayer(9);
        o->transform().setPosition({0.5f, 0, 0});
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        rb->angularDrag = 0;
        o->add<CircleCollider2D>()->radius = 0.2f;
        auto* grab = o->add<HingeJoint2D>();
        grab->connectedBody = hand;
        stat = o->add<CollisionWeapon>();
        // These starting values differ from those expected after a throw (13 and 0.15) and after a
        // catch (11.5 and 0.145), so both changes can be seen.
        stat->chocpowerWeapon = 7;
        stat->DAMAGE = 0.02f;
        hit = world->createObject("Hit", o);
        hit->setActive(false);
        Boomerang* b = o->add<Boomerang>();
        b->bras = handObject;
        b->speed = 10;
        b->retrunspeed = 0;  // no pull unless a test asks for one
        b->BoomGrab = grab;
        b->AutreBoomerang = other;
        b->explosion = hit;
        b->leftJoystick = left;
        b->rightJoystick = right;
        // Switched on last, with layer, hinge and partner in place, because the start records the
        // layer to return to.
        o->setActive(true);
        return b;
    }
    // Two steps arm the throw and one step after the release performs it. That throwing step has
    // already run on return, so tests count from the step after it.
    void throwIt(Boomerang* b, Vec2 aim = {0.25f, 0}) {
        while (b->timeFirsAtt <= 101) steps(1);
        push(left, aim);
        steps(2);
        lift(left);
        steps(1);
    }
    GameObject* handObject = nullptr;
    GameObject* other = nullptr;
    GameObject* hit = nullptr;
    Rigidbody2D* hand = nullptr;
    CollisionWeapon* stat = nullptr;
};

TEST_F(BoomerangTest, ThrownFromTheHandAndCaughtNoSoonerThan20StepsLater) {
    Boomerang* b = makeBoomerang();
    EXPECT_TRUE(b->held());
    EXPECT_EQ(b->InitialLayer, 9);
    throwIt(b);
    ASSERT_FALSE(b->held());
    EXPECT_FLOAT_EQ(stat->chocpowerWeapon, 13);
    EXPECT_FLOAT_EQ(stat->DAMAGE, 0.15f);
    EXPECT_GT(b->rb->velocity.x, 5) << "thrown along the aim";
    // Stop it at the hand: it is in reach all along, yet the catch waits out the 20 steps.
    b->rb->velocity = {};
    b->rb->setPosition({0.5f, 0});
    int stepsOut = 0;
    // The limit of 100 lets a catch that doesn't come fail the check below instead of hanging.
    // Zeroing the velocity keeps the body within reach in the meantime.
    while (!b->held() && stepsOut < 100) {
        b->rb->velocity = {};
        steps(1);
        ++stepsOut;
    }
    EXPECT_EQ(stepsOut, 20) << "the throwing step plus 20 more";
    EXPECT_FLOAT_EQ(stat->chocpowerWeapon, 11.5f);
    EXPECT_FLOAT_EQ(stat->DAMAGE, 0.145f);
    EXPECT_EQ(b->timeToRetakeBoomerang, 0);
}

TEST_F(BoomerangTest, OutOfReachItIsNotCaughtAndAReleaseInFlightThrowsNothing) {
    Boomerang* b = makeBoomerang();
    throwIt(b);
    // At 8 from the hand it is past the reach of 5, and 30 steps exceed the 20-step wait, so
    // distance alone prevents the catch.
    b->rb->setPosition({8, 0});
    b->rb->velocity = {};
    steps(30);
    EXPECT_FALSE(b->held()) << "farther than 5 from the hand";
    push(left, {0, 0.25f});
    steps(2);
    lift(left);
    steps(1);
    EXPECT_FALSE(b->PowerhitReady) << "no arming away from the hand";
    EXPECT_FALSE(b->directionChosen);
}

TEST_F(BoomerangTest, SpeedIsCappedAt50KeepingItsDirection) {
    struct Case {
        Vec2 v, expected;
    };
    // The first speed is 60, so it is scaled by 50/60 from (36, 48) to (30, 40). The second is
    // exactly 50 and the third 10, and both must stay as they are.
    for (Case c : {Case{{36, 48}, {30, 40}}, Case{{30, 40}, {30, 40}}, Case{{-10, 0}, {-10, 0}}}) {
        Boomerang* b = makeBoomerang();
        // With the hinge closed, the joint would change the velocity before it could be compared.
        b->BoomGrab->setEnabled(false);
        b->rb->velocity = c.v;
        steps(1);
        EXPECT_NEAR(b->rb->velocity.x, c.expected.x, 1e-3f) << c.v.x << "," << c.v.y;
        EXPECT_NEAR(b->rb->velocity.y, c.expected.y, 1e-3f) << c.v.x << "," << c.v.y;
        // Destroyed objects leave in the following step, so each case ends with one to keep its
        // pair and hand out of the next.
        world->destroy(&b->gameObject());
        world->destroy(handObject);
        world->destroy(other);
        steps(1);
    }
}

TEST_F(BoomerangTest, AHitPutsThePairThroughFightersThenBackAndArmsTheReturnPulse) {
    Boomerang* b = makeBoomerang();
    b->retrunspeed = 1;
    throwIt(b);
    // At 9 from the hand it stays out of reach, so no catch interrupts the countdowns.
    b->rb->setPosition({9, 0});
    GameObject* fighter = addBody("Corps d", 11, "Untagged", {20, 20});
    GameObject* blade = addBody("blade", 12, "arme", {-20, 20});

    b->onCollisionEnter(contact(*fighter, {{9, 0.5f}}));
    EXPECT_EQ(b->gameObject().layer(), 20);
    EXPECT_EQ(other->layer(), 20);
    EXPECT_EQ(b->timeRecoverBoomerang, 80);
    EXPECT_TRUE(hit->activeSelf());
    EXPECT_EQ(hit->transform().position().xy(), (Vec2{9, 0.5f}));
    int through = 0;
    // The pair passes through fighters for 18 steps, then both return to layer 9.
    while (b->gameObject().layer() == 20) {
        steps(1);
        ++through;
    }
    EXPECT_EQ(through, 18);
    EXPECT_EQ(other->layer(), 9);

    // A weapon's hit pulls it back at once; its pulse comes 38 steps later.
    b->rb->velocity = {};
    // The weapon's hit replaces what was left of the countdown from 80 with 40, which brings the
    // pulse forward.
    b->onCollisionEnter(contact(*blade, {{9, 0}}));
    EXPECT_LT(b->rb->velocity.x, 0) << "pulled toward the hand";
    EXPECT_EQ(b->timeRecoverBoomerang, 40);
    int until = 0;
    do {
        // Zeroed before every step, so the speed read afterwards was gained in that step alone;
        // small pulls can't add up to the -10 that marks the pulse.
        b->rb->velocity = {};
        steps(1);
        ++until;
    } while (b->rb->velocity.x > -10 && until < 100);
    EXPECT_EQ(until, 38) << "the pulse toward the hand";
    EXPECT_EQ(b->timeRecoverBoomerang, 40) << "and the next one armed while it is still out";
}

TEST_F(BoomerangTest, ALeftoverHitDoesNothingWhileHeldAndPutAwayThePairLayersReturn) {
    Boomerang* b = makeBoomerang();
    GameObject* fighter = addBody("Corps d", 11, "Untagged", {20, 20});
    b->onCollisionEnter(contact(*fighter, {{1, 0}}));
    EXPECT_EQ(b->gameObject().layer(), 9) << "held: collisions do nothing";
    throwIt(b);
    b->onCollisionEnter(contact(*fighter, {{1, 0}}));
    ASSERT_EQ(other->layer(), 20);
    // Put away straight after the hit, well before the 18 steps are over, so the layers must be
    // restored by switching it off. Otherwise the partner would stay on layer 20.
    b->gameObject().setActive(false);
    EXPECT_EQ(b->gameObject().layer(), 9);
    EXPECT_EQ(other->layer(), 9);
}

// Caught 4 m out, the boomerang flies in and the hinge closes at the hand: the hand is not yanked
// across the gap.
TEST_F(BoomerangTest, ACatchFarFromTheHandFliesTheBoomerangInWithoutYankingTheHand) {
    Boomerang* b = makeBoomerang();
    b->BoomGrab->autoConfigureConnectedAnchor = false;  // as in the game: held where it was hung
    // The grip point in the hand's own frame, kept before the throw to compare with where the
    // hinge closes.
    const Vec2 home = b->BoomGrab->connectedAnchor;
    throwIt(b);
    // Freed after the throw, because a kinematic hand wouldn't move and a yank would go unseen.
    hand->bodyType = RigidbodyType2D::Dynamic;
    hand->mass = 3;
    // A distance of 4 is within the reach of 5 but leaves a wide gap to close.
    b->rb->setPosition({4, 0});
    int stepsOut = 0;
    while (!b->flyingIn() && stepsOut < 30) {
        // The hand is put back at the origin before every step, so its distance from there after
        // the loop is what the catching step alone moved it.
        hand->setPosition({});
        hand->velocity = b->rb->velocity = {};
        steps(1);
        ++stepsOut;
    }
    ASSERT_TRUE(b->flyingIn());
    EXPECT_FALSE(b->held()) << "not in the hand yet";
    // The catch changes the damage as the flight in begins, before the hinge closes.
    EXPECT_FLOAT_EQ(stat->DAMAGE, 0.145f) << "caught";
    float worstJump = Vec2::distance(hand->position(), {});  // the catching step's own
    int flying = 0;
    while (!b->held() && flying < 60) {
        Vec2 last = hand->position();
        steps(1);
        worstJump = std::max(worstJump, Vec2::distance(hand->position(), last));
        ++flying;
    }
    // 4 m at 12.5 m/s takes 0.32 s, or 16 steps at 50 a second, which leaves some margin below 25.
    EXPECT_LT(flying, 25) << "about 4 m at 12.5 m/s";
    // A hinge closed over a gap could still pull the hand in the steps after it closes, so these
    // are measured too.
    for (int i = 0; i < 10; ++i) {
        Vec2 last = hand->position();
        steps(1);
        worstJump = std::max(worstJump, Vec2::distance(hand->position(), last));
    }
    EXPECT_LT(worstJump, 0.05f);
    // Compares the grip on the boomerang with the recorded point on the hand, both in world space,
    // to show that the hinge closed where it first hung.
    Vec2 grip = b->transform().transformPoint(Vec3(b->BoomGrab->anchor)).xy();
    EXPECT_LT(Vec2::distance(grip, hand->transform().transformPoint(Vec3(home)).xy()), 0.05f);
}

}  // namespace
}  // namespace rc::test
