// The lance: its cooldown, the pumping handle joint and what it puts back.
#include "weapons/Lance.h"

#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "weapons/weapon_fixture.h"
#include "weapons/weapon_frame.h"

namespace rc::test {
namespace {

// Fires the lance and follows its handle joint step by step through the thrust. makeLance ties the
// shaft to a free hand body by a hinge, and fire waits out the warm-up and releases the stick, so
// the cooldown stands at 200 when fire returns. The tests use that cooldown as their clock: the
// shaft pumps until it reaches 130, where the joint anchor and the body constraints are put back.
// Switching the lance off in mid-thrust has to put back the same two things.
class LanceTest : public WeaponTest {
  protected:
    Lance* makeLance() {
        GameObject* handObject = addBody("hand", 8, "Untagged", {0, 0});
        hand = handObject->get<Rigidbody2D>();
        GameObject* o = inactive("Lance1");
        o->setLayer(9);
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {0.2f, 2};
        auto* joint = o->add<HingeJoint2D>();
        joint->connectedBody = handObject->get<Rigidbody2D>();
        // The connected anchor must not follow when the lance moves its own anchor; otherwise
        // shifting the anchor would not slide the shaft through the hand.
        joint->autoConfigureConnectedAnchor = false;
        // The guard end of the grip, and the value that the tests expect the anchor to return to.
        joint->anchor = {0, -0.1f};
        symbol = world->createObject("Ready", o)->add<SpriteRenderer>();
        Lance* l = o->add<Lance>();
        l->IsBlue = true;
        l->speed = 200;
        l->rb = rb;
        l->JointManche = joint;
        l->NewAnchorSpeed = 0.1f;
        l->leftJoystick = left;
        l->rightJoystick = right;
        l->ImageIsReady = symbol;
        o->setActive(true);
        return l;
    }
    // Past the warm-up, then a push along `aim` and a release: fires on the release step.
    void fire(Lance* l, Vec2 aim = {0.25f, 0}) {
        while (l->timeFirsAtt <= 101) steps(1);
        push(left, aim);
        steps(2);
        lift(left);
        steps(1);
    }
    SpriteRenderer* symbol = nullptr;
    Rigidbody2D* hand = nullptr;
};

TEST_F(LanceTest, FiringPumpsTheShaftWithinItsGripFor70Steps) {
    Lance* l = makeLance();
    fire(l);
    ASSERT_EQ(l->Cooldown, 200) << "set on the firing step";
    EXPECT_EQ(symbol->color, Color::white());
    EXPECT_EQ(l->rb->constraints, RigidbodyConstraints2D::FreezeRotation);
    EXPECT_EQ(l->yoyoPower, 30);

    // Seeded the wrong way round, beyond both ends of the stroke, so the first reading replaces
    // them.
    float lowest = 1, highest = -1;
    // The stroke spans 0.75, from -0.1 to 0.65: about 8 steps out at 0.1 and 12 steps back at
    // 0.0667.
    int outward = 0, turns = 0;
    // Starts from the state just after firing, so the stroke already under way is not counted as a
    // new one.
    bool wasOut = l->avant, wasBack = l->AvantArriere;
    // Covers the steps from 200 down to 131, the last one on which the shaft still pumps; the step
    // to 130 is checked by itself below.
    while (l->Cooldown > 131) {
        steps(1);
        float y = l->JointManche->anchor.y;
        EXPECT_EQ(l->JointManche->anchor.x, 0);
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        if (l->avant && !wasOut) ++outward;
        if (l->AvantArriere != wasBack) ++turns;
        wasOut = l->avant;
        wasBack = l->AvantArriere;
    }
    EXPECT_FLOAT_EQ(lowest, -0.1f) << "the stroke turns at the guard";
    EXPECT_FLOAT_EQ(highest, 0.65f) << "and at the butt, never past either";
    EXPECT_GE(turns, 4);
    // With 0.1 out and 0.0667 back a stroke pair takes about 20 steps: four outward strokes in 70.
    EXPECT_EQ(outward, 3) << "the thrust sound once per outward stroke (the first is counted at firing)";
    EXPECT_EQ(l->rb->constraints, RigidbodyConstraints2D::FreezeRotation);

    steps(1);
    ASSERT_EQ(l->Cooldown, 130);
    EXPECT_EQ(l->JointManche->anchor, (Vec2{0, -0.1f})) << "snapped back to the guard";
    EXPECT_EQ(l->rb->constraints, RigidbodyConstraints2D::None);
    // More steps after the snap back show that the pumping does not start again during the rest of
    // the cooldown.
    steps(20);
    EXPECT_EQ(l->JointManche->anchor, (Vec2{0, -0.1f}));
}

TEST_F(LanceTest, OnlyTheOutwardStrokesPushAlongTheAim) {
    Lance* l = makeLance();
    fire(l, {0.25f, 0});
    // The push was 0.25 long but the stored direction has length 1, so how far the stick is pushed
    // does not change the thrust.
    ASSERT_EQ(l->YoyoPower, (Vec2{1, 0}));
    // The joint's pull is internal to lance and hand: only the thrust changes their momentum.
    auto momentum = [&] { return l->rb->mass * l->rb->velocity.x + hand->mass * hand->velocity.x; };
    // Momentum gained in one outward step: 200 is the speed set in makeLance, one dt scales the
    // force and the other is the time it acts. With a step of 0.02 that is 0.4.
    float thrust = 5 * 200 * dt() * dt();
    int out = 0, back = 0;
    while (l->Cooldown > 131) {
        float p0 = momentum();
        // Read before the step, since the direction held at its start decides whether that step
        // pushes.
        bool retracting = l->AvantArriere;
        steps(1);
        float gained = momentum() - p0;
        if (retracting) {
            EXPECT_NEAR(gained, 0, 1e-4f) << "at cooldown " << l->Cooldown;
            ++back;
        } else {
            EXPECT_NEAR(gained, thrust, 1e-4f) << "at cooldown " << l->Cooldown;
            ++out;
        }
    }
    // Both counters guard against a loop that saw just one kind of stroke and so left the other
    // branch unchecked.
    EXPECT_GT(out, 20);
    EXPECT_GT(back, 30);
}

TEST_F(LanceTest, AReleaseDuringTheCooldownIsIgnoredAndReadinessRepaints) {
    Lance* l = makeLance();
    fire(l);
    push(left, {0, 0.25f});
    steps(2);
    lift(left);
    steps(1);
    EXPECT_GT(l->Cooldown, 190) << "no second firing";
    while (l->Cooldown > 0) steps(1);
    EXPECT_EQ(symbol->color, weapon_frame::sideReadyColor(true));
}

TEST_F(LanceTest, PutAwayMidThrustItIsNeitherFrozenNorPushedOut) {
    Lance* l = makeLance();
    fire(l);
    steps(5);
    // The anchor has to be away from the guard at this point, or finding it there afterwards would
    // say nothing about the reset.
    ASSERT_GT(l->JointManche->anchor.y, 0);
    l->gameObject().setActive(false);
    EXPECT_EQ(l->rb->constraints, RigidbodyConstraints2D::None);
    EXPECT_EQ(l->JointManche->anchor, (Vec2{0, -0.1f}));
}

}  // namespace
}  // namespace rc::test
