// The shield: the giant shield's growth, charge and stiff holder, put back once and only where the
// charge set them; the shock wave; the next power drawn at the end of the cooldown.
#include "weapons/Bouclier.h"

#include "platform/physics/box_collider2d.h"
#include "weapons/weapon_fixture.h"
#include "weapons/weapon_frame.h"

namespace rc::test {
namespace {

// Kept as plain int, the type constraintsOf returns, so the comparisons need no casts.
constexpr int kNone = RigidbodyConstraints2D::None;
constexpr int kRot = RigidbodyConstraints2D::FreezeRotation;
constexpr int kAll = RigidbodyConstraints2D::FreezeAll;

// Holds the three parts of the holder that the charge stiffens, along with the wave and the
// readiness image. They are null until makeShield has run.
class BouclierTest : public WeaponTest {
  protected:
    Bouclier* makeShield() {
        bras = addBody("Bras", 8);
        avant = addBody("Avant Bras", 8);
        corps = addBody("Corps", 8);
        GameObject* o = inactive("Bouclier Arme");
        o->setLayer(9);
        // Scale 1.6 and the drag of 0.2 below are not defaults, so putting back 1 or 0 in place of
        // the saved values would fail.
        o->transform().setLocalScale({1.6f, 1.6f, 1});
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        rb->drag = 0.2f;
        o->add<BoxCollider2D>()->size = {0.7f, 1.1f};
        ready = world->createObject("Ready", o)->add<SpriteRenderer>();
        wave = addBody("Wave", 9, "Untagged", {5, 5});
        wave->setActive(false);
        auto* b = o->add<Bouclier>();
        b->IsBlue = true;
        b->maniment = 100;
        b->rb = rb;
        b->Bras = bras;
        b->avantBras = avant;
        b->Corps = corps;
        b->ImageIsReady = ready;
        b->Shockwave = wave;
        b->leftJoystick = left;
        b->rightJoystick = right;
        o->setActive(true);
        return b;
    }
    // Past the warm-up, then a push up and a release of the left stick.
    void fire(Bouclier* b, int power) {
        while (b->timeFirsAtt <= 101 || b->Cooldown > 0) steps(1);
        // The next power is drawn at the end of a cooldown, so it is overwritten here, after the
        // wait and before the release that uses it.
        b->Power = power;
        push(left, {0, 0.25f});
        steps(1);
        lift(left);
        steps(1);
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_EQ(b->Cooldown, Bouclier::kCooldown);
    }
    int constraintsOf(GameObject* o) const { return o->get<Rigidbody2D>()->constraints; }
    GameObject *bras = nullptr, *avant = nullptr, *corps = nullptr, *wave = nullptr;
    SpriteRenderer* ready = nullptr;
};

TEST_F(BouclierTest, TheGiantShieldChargesStiffThenShrinksAt120AndLetsGoAt150) {
    Bouclier* b = makeShield();
    // Set before the charge, so the test can see this freeze replaced by a looser one for the
    // charge and then put back.
    corps->get<Rigidbody2D>()->constraints = kAll;  // held still, as at the start of a round
    steps(5);
    EXPECT_EQ(constraintsOf(corps), kAll) << "the shield leaves a freeze it did not set";

    fire(b, 0);
    Rigidbody2D* rb = b->rb.get();
    // 1.6 x 1.7 = 2.72 in x and y; z starts at 1 and becomes 1.7.
    EXPECT_EQ(b->transform().localScale(), (Vec3{1.6f * 1.7f, 1.6f * 1.7f, 1.7f}));
    EXPECT_FLOAT_EQ(rb->drag, 10000);
    for (GameObject* part : {&b->gameObject(), bras, avant, corps}) EXPECT_EQ(constraintsOf(part), kRot);
    EXPECT_EQ(ready->color, (Color{0.7f, 0.7f, 0.7f}));
    const float y0 = rb->position().y;
    steps(10);
    EXPECT_GT(rb->position().y, y0 + 5) << "charging up along the aim";

    while (b->Cooldown > 121) steps(1);
    EXPECT_FLOAT_EQ(rb->drag, 10000);
    // One step from 121 to 120: the heavy drag was still there before it, and the shield's own
    // size and drag are back after it.
    steps(1);
    EXPECT_EQ(b->Cooldown, 120);
    EXPECT_EQ(b->transform().localScale(), (Vec3{1.6f, 1.6f, 1}));
    EXPECT_FLOAT_EQ(rb->drag, 0.2f) << "its own drag back";
    EXPECT_EQ(constraintsOf(bras), kNone) << "free since the charge ended at 150";
    EXPECT_EQ(constraintsOf(corps), kAll) << "the trunk's own freeze back";
}

TEST_F(BouclierTest, AFreezeSetDuringTheChargeOutlivesIt) {
    Bouclier* b = makeShield();
    fire(b, 0);
    steps(20);
    // The charge had left this part with rotation frozen. Finding another value at its end, it
    // must keep its hands off, while the forearm, still as the charge set it, is freed.
    corps->get<Rigidbody2D>()->constraints = kAll;  // the round ends
    while (b->Cooldown > 140) steps(1);
    EXPECT_EQ(constraintsOf(corps), kAll);
    EXPECT_EQ(constraintsOf(avant), kNone);
}

TEST_F(BouclierTest, ARoundEndingMidChargeLeavesNoGiantShieldNorStiffHolder) {
    Bouclier* b = makeShield();
    fire(b, 0);
    steps(5);
    // Well before the cooldown marks of 150 and 120, so size, drag and constraints must all be put
    // back by the switching off.
    b->gameObject().setActive(false);
    EXPECT_EQ(b->transform().localScale(), (Vec3{1.6f, 1.6f, 1}));
    EXPECT_FLOAT_EQ(b->rb->drag, 0.2f);
    for (GameObject* part : {bras, avant, corps}) EXPECT_EQ(constraintsOf(part), kNone);
}

TEST_F(BouclierTest, TheShockWaveLeavesTheShieldFaceAndTheNextPowerIsDrawnAtZero) {
    Bouclier* b = makeShield();
    fire(b, 1);
    EXPECT_TRUE(wave->activeSelf());
    EXPECT_EQ(b->transform().localScale(), (Vec3{1.6f, 1.6f, 1})) << "no growth";
    EXPECT_EQ(constraintsOf(corps), kNone);
    // The impulse is read as a speed after one step; the tolerance of 1 leaves room for what that
    // step changes.
    steps(1);
    const Vec2 v = wave->get<Rigidbody2D>()->velocity;
    EXPECT_NEAR(v.length(), 60, 1) << "impulse 60 on a body of mass 1";

    while (b->Cooldown > 1) steps(1);
    EXPECT_EQ(ready->color, (Color{0.7f, 0.7f, 0.7f}));
    steps(1);
    // The draw may give either power, so the expected colour follows the one drawn: the side's
    // colour for 0, red otherwise.
    const Color expected = b->Power == 0 ? weapon_frame::sideReadyColor(true) : Color{1, 0, 0};
    EXPECT_EQ(ready->color, expected);
}

}  // namespace
}  // namespace rc::test
