// The flail: the burst and the ball held still for 50 steps, the power's held aim, the brake after
// striking a weapon, and what it puts back when put away.
#include "weapons/Yoyo.h"

#include "platform/physics/circle_collider2d.h"
#include "weapons/weapon_fixture.h"
#include "weapons/weapon_frame.h"

namespace rc::test {
namespace {

// Checks a ball on a string that is steered by the stick and, on release, sets off a burst that
// freezes it in place for a while. makeYoyo puts the hand at the origin and the ball one unit to
// its right, without gravity, so that speed comes from steering or from the test itself. fire gets
// past the warm-up and releases the stick, which sets Cooldown to 200. That counter then decides
// how long the ball is held and when a new aim is accepted.
class YoyoTest : public WeaponTest {
  protected:
    Yoyo* makeYoyo() {
        handObject = addBody("hand", 8, "Untagged", {0, 0});
        GameObject* o = inactive("Yoyo1");
        o->setLayer(9);
        o->transform().setPosition({1, 0, 0});
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        o->add<CircleCollider2D>()->radius = 0.2f;
        string = world->createObject("String", o)->add<LineRenderer>();
        symbol = world->createObject("Ready", o)->add<SpriteRenderer>();
        GameObject* trail = world->createObject("Trail", o);
        trail->add<ParticleSystem>();
        burst = world->createObject("Burst", o);
        burst->setActive(false);
        knock = world->createObject("KnockBack", o);
        knock->setActive(false);
        auto* area = knock->add<CircleCollider2D>();
        area->isTrigger = true;
        auto* effector = knock->add<PointEffector2D>();
        Yoyo* y = o->add<Yoyo>();
        y->IsBlue = true;
        y->speed = 100;
        y->Bras = handObject;
        y->rb = rb;
        y->filDuYoyo = string;
        y->leftJoystick = left;
        y->rightJoystick = right;
        y->YOYO = trail;
        y->ExplosionYoyo = burst;
        y->ExplosionYoyoCollider = knock;
        y->KnockBack = effector;
        y->KnockBackTaille = area;
        y->ImageIsReady = symbol;
        o->setActive(true);
        return y;
    }
    // Past the warm-up, then a push along `aim` and a release: fires on the release step.
    void fire(Yoyo* y, Vec2 aim = {0.25f, 0}) {
        while (y->timeFirsAtt <= 101) steps(1);
        // Two steps with the stick pushed arm the power; the step after the lift fires it, so
        // callers see the state of the firing step itself.
        push(left, aim);
        steps(2);
        lift(left);
        steps(1);
    }
    GameObject* handObject = nullptr;
    GameObject* burst = nullptr;
    GameObject* knock = nullptr;
    LineRenderer* string = nullptr;
    SpriteRenderer* symbol = nullptr;
};

TEST_F(YoyoTest, TheBurstHoldsTheBallStillFor50StepsThenFreesIt) {
    Yoyo* y = makeYoyo();
    // makeYoyo sets neither the force nor the radius, so both values come from the component's own
    // set-up.
    EXPECT_EQ(y->KnockBack->forceMagnitude, 1030);
    EXPECT_FLOAT_EQ(y->KnockBackTaille->radius, 1.26f);
    EXPECT_EQ(y->rb->constraints, RigidbodyConstraints2D::None) << "free before the first burst";

    fire(y);
    ASSERT_EQ(y->Cooldown, 200);
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_TRUE(knock->activeSelf());
    EXPECT_EQ(knock->transform().position(), y->transform().position()) << "the push starts at the ball";
    EXPECT_EQ(symbol->color, (Color{0.7f, 0.7f, 0.7f}));

    // Keep pushing the stick the whole time: the ball must not move while held.
    push(left, {0, 0.25f});
    Vec3 at = y->transform().position();
    int held = 1;  // the firing step
    // The firing step leaves the cooldown at 200 and the loop steps it from 199 down to 151, which
    // is 49 more steps and 50 in all.
    while (y->Cooldown > 151) {
        steps(1);
        EXPECT_EQ(y->rb->constraints, RigidbodyConstraints2D::FreezeAll) << "at cooldown " << y->Cooldown;
        EXPECT_NEAR(Vec2::distance(y->transform().position().xy(), at.xy()), 0, 1e-4f);
        ++held;
    }
    EXPECT_EQ(held, 50);
    // At 150 the ball is freed, so the freeze covers cooldowns 200 to 151.
    steps(1);
    EXPECT_EQ(y->Cooldown, 150);
    EXPECT_EQ(y->rb->constraints, RigidbodyConstraints2D::None);
    steps(3);
    // The stick has pointed up since the burst, so upward speed appears only once the body may
    // move again.
    EXPECT_GT(y->rb->velocity.y, 0) << "steered again once free";
}

TEST_F(YoyoTest, AnAimDuringTheHoldNeitherSteersNorChangesThePowerAim) {
    Yoyo* y = makeYoyo();
    fire(y, {0.25f, 0});
    // The aim of (0.25, 0) is stored at length 1.
    ASSERT_EQ(y->YoyoPower, (Vec2{1, 0}));
    push(left, {0, -0.25f});
    while (y->Cooldown > 150) steps(1);
    // The loop above stops on the step that reaches 150, where the old aim still stands. The next
    // step, at 149, takes the new one.
    EXPECT_EQ(y->YoyoPower, (Vec2{1, 0})) << "held while the cooldown is 150 or more";
    steps(1);
    EXPECT_EQ(y->YoyoPower, (Vec2{0, -1}));
    // This step's aim steers: one step's force on a body of mass 1.
    Vec2 v0 = y->rb->velocity;
    steps(1);
    // With dt at 0.02 the expected change is -100 x 1.2 x 0.02 x 0.02 = -0.048.
    EXPECT_NEAR(y->rb->velocity.y - v0.y, -100 * 1.2f * dt() * dt(), 1e-4f);
}

TEST_F(YoyoTest, StrikingAWeaponBrakesTheBallAtOnceAndOnTheNextThreeSteps) {
    Yoyo* y = makeYoyo();
    // Both bodies stand well away from the ball. The contacts are made up and passed in by hand,
    // so no real collision disturbs the speeds.
    GameObject* blade = addBody("blade", 12, "arme", {5, 5});
    GameObject* wall = addBody("wall", 0, "mur", {-5, 5});
    y->rb->velocity = {13, 0};
    y->onCollisionEnter(contact(*wall, {{1, 0}}));
    EXPECT_EQ(y->rb->velocity, (Vec2{13, 0})) << "only weapons brake it";
    y->onCollisionEnter(contact(*blade, {{1, 0}}));
    // The strike itself divides the speed by 1.3: 13 becomes 10.
    EXPECT_NEAR(y->rb->velocity.x, 10, 1e-4f);
    EXPECT_EQ(y->stopCounter, 3);
    // Each of the three steps divides by 1.4, so 10 goes to about 7.14, 5.10 and 3.64.
    for (int i = 1; i <= 3; ++i) {
        float before = y->rb->velocity.x;
        steps(1);
        EXPECT_NEAR(y->rb->velocity.x, before / 1.4f, 0.05f) << "step " << i;
    }
    float before = y->rb->velocity.x;
    steps(1);
    EXPECT_NEAR(y->rb->velocity.x, before, 0.05f) << "the brake ends";
}

TEST_F(YoyoTest, TheStringRunsFromBallToHandAndReadinessShowsTheSideColour) {
    Yoyo* y = makeYoyo();
    steps(1);
    ASSERT_EQ(string->positionCount(), 2);
    // Point 1 is the hand's end of the string. Only x and y are compared, so the drawing depth is
    // left open.
    EXPECT_EQ(string->getPosition(1).xy(), handObject->transform().position().xy());
    EXPECT_NEAR(y->distance, 1, 1e-3f);
    EXPECT_EQ(y->TrailYOYO->trailColorOverLifetime, weapon_frame::sideReadyColor(true));
    EXPECT_EQ(symbol->color, (Color{0, 0.3f, 1}));
}

TEST_F(YoyoTest, PutAwayDuringTheHoldTheBallIsFree) {
    Yoyo* y = makeYoyo();
    fire(y);
    // Five steps after the burst the cooldown is about 195, well inside the hold.
    steps(5);
    ASSERT_EQ(y->rb->constraints, RigidbodyConstraints2D::FreezeAll);
    y->gameObject().setActive(false);
    // The freeze is set on the body itself, so putting the weapon away has to undo it; otherwise
    // the body would still be frozen when taken out again.
    EXPECT_EQ(y->rb->constraints, RigidbodyConstraints2D::None);
}

}  // namespace
}  // namespace rc::test
