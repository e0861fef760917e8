// The hammer: the charge gauge it shares with the sword, its steering, the spin and its field.
#include "weapons/Hammer.h"

#include "platform/physics/box_collider2d.h"
#include "platform/render/line_renderer.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

// Runs a hammer through steering, spinning, draining and refilling, and reads its body, its gauge
// and the two legs. Propulsion counts upwards to empty: -3.4 is a full gauge and 0 a spent one. A
// push followed by a release starts the spin, the gauge drains to 0, zeroAtteintGaz then holds the
// legs still, and the hold ends once -3.4 is reached again. The legs outlive a hammer, so tests
// that build several must mind which of them still writes to the legs.
class HammerTest : public WeaponTest {
  protected:
    // The default of 0 starts with an empty gauge, and tests that need a spin pass -3.4. The
    // members line, whirl, effector and area point at the latest hammer's parts.
    Hammer* makeHammer(float propulsion = 0) {
        GameObject* o = inactive("Hammer1");
        o->setLayer(9);
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        rb->constraints = RigidbodyConstraints2D::FreezeRotation;  // the spin force is read as a drift
        o->add<BoxCollider2D>()->size = {1, 0.2f};
        line = world->createObject("Charge", o)->add<LineRenderer>();
        line->startColor = {0, 1, 1};
        line->positions = {{0, 0, 0}, {0, 0, 0}};
        whirl = world->createObject("Whirl", o);
        whirl->setActive(false);
        GameObject* field = world->createObject("KnockBack", whirl);
        effector = field->add<PointEffector2D>();
        area = field->add<CircleCollider2D>();
        area->isTrigger = true;
        Hammer* h = o->add<Hammer>();
        h->rbSword = rb;
        h->speed2 = 500;
        h->maniment = 100;
        h->leftJoystick = left;
        h->rightJoystick = right;
        h->Gaz = whirl;
        h->SwordCharge = line;
        h->Jambe1 = &leg1->gameObject();
        h->Jambe2 = &leg2->gameObject();
        h->KnockBack = effector;
        h->KnockBackTaille = area;
        h->Propulsion = propulsion;
        o->setActive(true);
        return h;
    }
    // Past the warm-up, then a push along `aim` and a release; true when the spin started.
    bool fire(Hammer* h, Vec2 aim) {
        while (h->timeFirsAtt <= 101) steps(1);
        push(left, aim);
        steps(3);
        lift(left);
        steps(1);
        // RecupHit reads 100 right after the step that started the spin, so the result must be
        // taken before another step passes.
        return h->RecupHit == 100;
    }
    LineRenderer* line = nullptr;
    GameObject* whirl = nullptr;
    PointEffector2D* effector = nullptr;
    CircleCollider2D* area = nullptr;
};

TEST_F(HammerTest, CreationSetsTheFieldAndPutsTheGaugeInFront) {
    makeHammer();
    EXPECT_FLOAT_EQ(effector->forceMagnitude, 1035);
    EXPECT_FLOAT_EQ(area->radius, 1.1f);
    EXPECT_EQ(line->sortingLayerName, "Foreground");
}

TEST_F(HammerTest, ItIsSteeredByItsOwnBodyOnlyWhileNoSpinIsUnderWay) {
    // No power is fired here, so the empty gauge does not matter: steering works with Propulsion
    // at 0.
    Hammer* h = makeHammer();
    push(left, {0.25f, 0});
    steps(10);
    EXPECT_GT(h->rbSword->velocity.x, 0.05f) << "pushed along the aim";
    EXPECT_EQ(leg1->WeaponMoove, (Vec2{0.5f, 0})) << "and the legs follow the raw aim, doubled";

    // The first hammer stays in play beside this one, so from here the checks read the spinning
    // hammer's own body and leave the shared legs out.
    Hammer* spinning = makeHammer(-3.4f);
    ASSERT_TRUE(fire(spinning, {0, 0.25f}));  // upright: no spin force either
    // The push made by fire() has already moved the body, so the velocity is cleared to let the
    // twenty steps show just what the spin allows. A spin from a full gauge lasts at least 60
    // steps, well beyond them.
    spinning->rbSword->velocity = {};
    push(left, {0.25f, 0});
    steps(20);
    EXPECT_EQ(spinning->rbSword->velocity, Vec2{}) << "no steering during the spin";
}

TEST_F(HammerTest, TheSpinPushesAcrossTheHammerByTheSideAimedAt) {
    struct Case {
        Vec2 aim;
        float sign;  // of the drift along the hammer's own y
    };
    // The drift has the opposite sign to the aim's x: -0.25 gives +1 and 0.25 gives -1, whatever
    // the small y. With x at 0 there is no side to turn to.
    for (Case c : {Case{{-0.25f, 0}, 1}, Case{{0.25f, 0.1f}, -1}, Case{{0, -0.25f}, 0}}) {
        Hammer* h = makeHammer(-3.4f);
        ASSERT_TRUE(fire(h, c.aim)) << c.aim.x;
        EXPECT_TRUE(whirl->activeSelf());
        EXPECT_EQ(line->startColor, Color::black());
        h->rbSword->velocity = {};
        steps(10);
        // Rotation is frozen at 0, so the world's y is also the hammer's own. A force of speed2 *
        // dt over ten steps adds 500 * dt * 10 * dt / mass.
        float vy = h->rbSword->velocity.y;
        if (c.sign == 0)
            EXPECT_EQ(vy, 0) << "an upright aim gives no spin";
        else
            EXPECT_NEAR(vy, c.sign * 500 * dt() * 10 * dt() / h->rbSword->mass, 1e-3f) << c.aim.x;
        // The hammers of the three rounds share the legs and the left stick, so this one is put
        // away before the next is built.
        h->gameObject().setActive(false);
    }
}

TEST_F(HammerTest, TheGaugeDrainsThenHoldsTheLegsUntilItIsFullAgain) {
    Hammer* h = makeHammer(-3.4f);
    ASSERT_TRUE(fire(h, {-0.25f, 0}));
    float before = h->Propulsion;
    steps(1);
    EXPECT_NEAR(h->Propulsion - before, 0.07f, 1e-4f) << "drained by 0.07 a step";
    EXPECT_EQ(h->direction, (Vec2{-1, 0})) << "the aim follows the power's vector";
    // Starts at one for the step taken above. The limit of 200 keeps a gauge that fails to empty
    // from looping forever.
    int spun = 1;
    while (!h->zeroAtteintGaz && spun < 200) steps(1), ++spun;
    EXPECT_GE(spun, 60);
    EXPECT_LE(spun, 68);
    EXPECT_FALSE(whirl->activeSelf()) << "the field goes with the whirl";
    EXPECT_FLOAT_EQ(h->Propulsion, 0);

    // Pushed before the refill, so the zeros checked below come from the hold and not from an idle
    // stick.
    push(left, {0.25f, 0});
    while (!(h->Propulsion <= -3.4f)) {
        steps(1);
        ASSERT_EQ(h->Powerhit, Vec2{}) << "held at zero while refilling, to the last notch";
        ASSERT_EQ(leg1->WeaponMoove, Vec2{});
    }
    // The step that fills the gauge still reports zero. One step later the hold is lifted, the
    // gauge is cyan again and the legs get 0.25 * 2 = 0.5.
    steps(1);
    EXPECT_FALSE(h->zeroAtteintGaz);
    EXPECT_EQ(line->startColor, (Color{0, 1, 1}));
    EXPECT_EQ(h->Powerhit, (Vec2{0.5f, 0}));
}

TEST_F(HammerTest, PutAwayMidSpinItLeavesTheLegsAlone) {
    Hammer* h = makeHammer(-3.4f);
    ASSERT_TRUE(fire(h, {0.25f, 0}));
    steps(2);
    // The legs must be moving first, or the zeros after putting the hammer away would prove
    // nothing.
    ASSERT_NE(leg1->WeaponMoove, Vec2{});
    h->gameObject().setActive(false);
    EXPECT_EQ(leg1->WeaponMoove, Vec2{});
    EXPECT_EQ(leg2->WeaponMoove, Vec2{});
}

TEST_F(HammerTest, TheComputerSpinsByLettingGo) {
    Hammer* h = makeHammer(-3.4f);
    // These are set after activation but before the first step. The direction is held through the
    // warm-up and then dropped to zero, which counts as the release of a stick.
    h->PlayerOneOrTwo = true;
    h->DirPlayer = bout2;
    bout2->AI = true;
    bout2->direction = {1, 0};
    while (h->timeFirsAtt <= 101) steps(1);
    bout2->direction = {};
    steps(1);
    EXPECT_EQ(h->RecupHit, 100);
}

}  // namespace
}  // namespace rc::test
