// The sword: its charge gauge, arming and release, and the dash.
#include "weapons/Sword.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/line_renderer.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

// Drives a sword with fake stick input and checks how its gauge fills, how a push arms it and how
// a release spends a full gauge on a dash. The gauge runs downwards: 0 is empty and -3.4 is full.
// makeSword builds a sword with a chosen starting gauge, warmUp steps it past the early period in
// which it cannot arm, and pushAndRelease then tries for a dash. The members line and gaz refer to
// the sword built last.
class SwordTest : public WeaponTest {
  protected:
    Sword* makeSword(bool player2, float propulsion = 0) {
        // Everything is wired while the object is inactive; setActive(true) comes last, so
        // activation sees the finished set-up.
        GameObject* o = inactive(player2 ? "Sword2" : "Sword1");
        o->setLayer(player2 ? 12 : 9);
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {0.1f, 1};
        line = world->createObject("Charge", o)->add<LineRenderer>();
        line->startColor = {0, 1, 1};
        line->positions = {{0, 0, 0}, {0, 0, 0}};
        gaz = world->createObject("Gaz", o);
        gaz->setActive(false);
        Sword* s = o->add<Sword>();
        s->PlayerOneOrTwo = player2;
        s->rbSword = rb;
        s->speed2 = 10;
        s->leftJoystick = left;
        s->rightJoystick = right;
        s->Gaz = gaz;
        s->SwordCharge = line;
        s->Jambe1 = &leg1->gameObject();
        s->Jambe2 = &leg2->gameObject();
        s->Propulsion = propulsion;
        o->setActive(true);
        return s;
    }
    // Past the warm-up, with the stick free.
    void warmUp(Sword* s) {
        while (s->timeFirsAtt <= 101) steps(1);
    }
    // A push to the right and a release; true when a dash started.
    bool pushAndRelease(Sword* s, Vec2 aim = {0.25f, 0}) {
        push(left, aim);
        // Arms the sword while the stick is held. The single step after the lift is the one that
        // handles the release, so the dash counter is read at its starting value of 100.
        steps(3);
        lift(left);
        steps(1);
        return s->RecupHit == 100;
    }
    LineRenderer* line = nullptr;
    GameObject* gaz = nullptr;
};

TEST_F(SwordTest, TheGaugeFillsByNotchesAndSettlesAtFull) {
    Sword* s = makeSword(false);
    std::vector<float> values;
    std::vector<int> when;
    float last = s->Propulsion;
    for (int step = 1; step <= 300; ++step) {
        steps(1);
        // Only changes are recorded, each with its step, so the two lists describe the notches one
        // by one.
        if (s->Propulsion != last) {
            values.push_back(s->Propulsion);
            when.push_back(step);
            last = s->Propulsion;
        }
    }
    ASSERT_EQ(values.size(), 11u);
    // Ten notches of 0.35 reach -3.5, slightly past full. The eleventh recorded value is the
    // correction back to -3.4.
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(values[k], -0.35f * (k + 1), 1e-4f) << "notch " << k + 1;
    EXPECT_FLOAT_EQ(values[10], -3.4f) << "-3.5 already counts as full, and the next call settles it";
    // At 0.02 s a step, 0.7 s is 35 steps and 0.4 s is 20. The one-step tolerance allows for
    // rounding in the timer.
    EXPECT_NEAR(when[0], 35, 1) << "first after 0.7 s";
    for (size_t k = 1; k < when.size(); ++k) EXPECT_NEAR(when[k] - when[k - 1], 20, 1) << "then every 0.4 s";
    EXPECT_FLOAT_EQ(line->getPosition(1).y, -3.4f) << "the line's end point shows the gauge";
}

TEST_F(SwordTest, NoPowerBeforeTheHundredAndFirstStep) {
    Sword* s = makeSword(false, -3.4f);
    push(left, {0.25f, 0});
    steps(101);  // steps 1..101: too early to arm
    lift(left);
    steps(1);
    EXPECT_FALSE(s->PowerhitReady);
    EXPECT_EQ(s->RecupHit, 0) << "held from the start and let go on step 102: nothing";

    // The second sword counts its own steps from its creation. Building it also points gaz and
    // line at its objects, so the checks below concern it and not the first sword.
    Sword* late = makeSword(false, -3.4f);
    push(left, {0.25f, 0});
    steps(102);  // armed on step 102
    EXPECT_TRUE(late->PowerhitReady);
    lift(left);
    steps(1);
    EXPECT_EQ(late->RecupHit, 100);
    EXPECT_TRUE(gaz->activeSelf());
    EXPECT_EQ(line->startColor, Color::black()) << "a spent gauge is drawn black";
}

TEST_F(SwordTest, ReleaseNeedsTheFingerLifted) {
    Sword* s = makeSword(false, -3.4f);
    warmUp(s);
    push(left, {0, -0.2f});
    steps(2);
    // The vector is zero but IsTouching stays true, which separates a centred stick from a lifted
    // finger.
    push(left, {});  // back at the centre, finger still down
    steps(10);
    EXPECT_TRUE(s->PowerhitReady);
    EXPECT_EQ(s->RecupHit, 0);
    lift(left);
    steps(1);
    EXPECT_EQ(s->RecupHit, 100);
}

TEST_F(SwordTest, ANotFullGaugeStartsNoDashAndKeepsFilling) {
    Sword* s = makeSword(false);
    warmUp(s);
    // Set after the warm-up, because the gauge fills during those steps too. -2.1 is six notches
    // of 0.35, well short of full.
    s->Propulsion = -2.1f;
    float before = s->Propulsion;
    EXPECT_FALSE(pushAndRelease(s));
    EXPECT_FALSE(s->PowerhitReady) << "the release was used up";
    EXPECT_EQ(s->direction, Vec2{});
    EXPECT_FALSE(gaz->activeSelf());
    // A notch comes every 20 steps, so 25 steps must contain at least one, and filling makes the
    // value smaller.
    steps(25);
    EXPECT_LT(s->Propulsion, before);
}

TEST_F(SwordTest, TheDashDrivesTheSwordAndTheLegsUntilTheGaugeRunsOut) {
    Sword* s = makeSword(false, -3.4f);
    warmUp(s);
    ASSERT_TRUE(pushAndRelease(s));
    left->inputVector = Vec3(Vec2{0, 0.25f});  // steering during the dash is ignored
    int moved = 0;
    // The dash ends when Powerhit becomes zero. The limit of 200 keeps a dash that never ends from
    // hanging the test.
    while (s->Powerhit != Vec2{} && moved < 200) {
        float x0 = s->rbSword->position().x;
        steps(1);
        // The step that ends the dash is left out of the movement checks and of the count.
        if (s->Powerhit == Vec2{}) break;
        ++moved;
        // The aim of 0.25 is doubled to 0.5, so a step moves the sword 0.5 x 10 x 0.02 = 0.1
        // units.
        EXPECT_NEAR(s->rbSword->position().x - x0, 0.5f * 10 * dt(), 1e-4f)
            << "a positional move of Powerhit x speed2";
        EXPECT_EQ(s->direction, (Vec2{1, 0}));
        EXPECT_EQ(leg1->WeaponMoove, (Vec2{0.5f, 0}));
        EXPECT_EQ(leg2->WeaponMoove, (Vec2{0.5f, 0}));
    }
    // Draining 3.4 in 60 to 68 steps is roughly 0.05 to 0.057 of gauge a step.
    EXPECT_GE(moved, 60);
    EXPECT_LE(moved, 68);
    EXPECT_GT(s->RecupHit, 0) << "the gauge ran out before the dash counter";
    EXPECT_FLOAT_EQ(s->Propulsion, 0);
    EXPECT_TRUE(s->zeroAtteintGaz);
    EXPECT_FALSE(gaz->activeSelf());

    // Refilling: the legs are not driven until the gauge is nearly full, whatever the stick says.
    push(left, {0.25f, 0});
    // From 0 the ninth notch is -3.15, the first value past -3.1, so the legs are checked as idle
    // up to and including that step.
    while (s->Propulsion > -3.1f) {
        steps(1);
        ASSERT_EQ(s->Powerhit, Vec2{});
    }
    while (!(s->Propulsion <= -3.4f)) steps(1);
    // Gives the sword a whole step with the gauge already full before its state is read.
    steps(1);
    EXPECT_FALSE(s->zeroAtteintGaz);
    EXPECT_EQ(line->startColor, (Color{0, 1, 1})) << "full again: the gauge's own colour";
    EXPECT_EQ(s->Powerhit, (Vec2{0.5f, 0}));
}

TEST_F(SwordTest, TheReleaseAfterADashFindsTheGaugeEmpty) {
    Sword* s = makeSword(false, -3.4f);
    warmUp(s);
    ASSERT_TRUE(pushAndRelease(s));
    steps(1);
    EXPECT_TRUE(s->PowerhitReady) << "the dash vector re-arms it";
    while (!s->zeroAtteintGaz) steps(1);
    steps(1);
    EXPECT_FALSE(s->PowerhitReady) << "released when the dash vector fell to zero";
    // A new dash would have put the counter back to 100, so a value below 99 shows that the old
    // one is still counting down.
    EXPECT_LT(s->RecupHit, 99);
}

TEST_F(SwordTest, TheComputerAimsWithItsSteeringAndFiresByLettingGo) {
    Sword* s = makeSword(true, -3.4f);
    // makeSword never assigns DirPlayer, so this shows that the sword found the steering object by
    // itself.
    ASSERT_EQ(s->DirPlayer.get(), bout2);
    bout2->AI = true;
    bout2->direction = {0, 1};
    push(right, {-0.25f, 0});  // a finger on the right pad does not matter to the computer
    warmUp(s);
    EXPECT_EQ(s->Powerhit, (Vec2{0, 0.5f})) << "its direction over 4, doubled";
    EXPECT_FALSE(s->JoystickOnZero) << "never written while the computer aims";
    bout2->direction = {};
    steps(1);
    EXPECT_EQ(s->RecupHit, 100);
}

TEST_F(SwordTest, WhichStickAims) {
    struct Case {
        bool player2, onePlayer, leftUser;
        bool readsRight;
    };
    // The right stick is read by player two in each listed case, and by player one only in a
    // one-player game without LeftUser.
    for (Case c :
         {Case{false, false, false, false}, Case{false, true, false, true}, Case{false, true, true, false},
          Case{true, false, false, true}, Case{true, true, true, true}}) {
        gm->OnePlayer = c.onePlayer;
        gm->LeftUser = c.leftUser;
        Sword* s = makeSword(c.player2);
        // The sticks point along different axes, so Powerhit alone tells which one was read. One
        // step is enough, since the aim is followed even during the warm-up.
        push(left, {0, 0.25f});
        push(right, {0.25f, 0});
        steps(1);
        EXPECT_EQ(s->Powerhit, (c.readsRight ? Vec2{0.5f, 0} : Vec2{0, 0.5f}))
            << "player2 " << c.player2 << " onePlayer " << c.onePlayer << " leftUser " << c.leftUser;
        EXPECT_TRUE(s->JoystickOnZero);
        // Removed so that the next case starts without this sword in the world.
        world->destroy(&s->gameObject());
    }
}

}  // namespace
}  // namespace rc::test
