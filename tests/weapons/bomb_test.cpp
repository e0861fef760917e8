// The bomb thrower: the throw, its inverted readiness colours, and an empty pool.
#include "weapons/bomb.h"

#include "weapons/shooter_fixture.h"

namespace rc::test {
namespace {

// The number of bombs is chosen per test, so the pool can be run dry with a single throw.
class BombTest : public ShooterTest {
  protected:
    bomb* makeThrower(int bombs) {
        GameObject* o = weaponObject("Bomb1", false);
        bomb* b = o->add<bomb>();
        b->leftJoystick = left;
        b->rightJoystick = right;
        for (int i = 0; i < bombs; ++i)
            b->SuperBullet.push_back(projectile("Bombe " + std::to_string(i), false));
        b->Speed = 10;
        b->PowerAbility = clip("throw");
        o->setActive(true);
        return b;
    }
};

TEST_F(BombTest, AThrowUpGoesUpSpinningAndCoolsForNinetySteps) {
    bomb* b = makeThrower(2);
    warmUp(b);
    EXPECT_EQ(b->gunsprite->color, Color::black()) << "black means ready";
    // The stick is pushed by just 0.25, yet the bomb leaves at the full 10: the throw takes the
    // direction of the aim and not its strength.
    pushAndRelease(left, {0, 0.25f});
    GameObject* thrown = b->SuperBullet[0].get();
    ASSERT_TRUE(thrown->activeSelf());
    // A throw takes one bomb from the pool and leaves the second for later.
    EXPECT_FALSE(b->SuperBullet[1]->activeSelf());
    auto* body = thrown->get<Rigidbody2D>();
    EXPECT_NEAR(body->velocity.x, 0, 1e-4f);
    EXPECT_NEAR(body->velocity.y, 10, 1e-4f) << "an impulse of Power x Speed";
    EXPECT_GT(body->angularVelocity, 0) << "spun by a torque of twice Speed";
    EXPECT_FLOAT_EQ(b->BulletSpeed.x, 10);
    EXPECT_EQ(b->Cooldown, 90);
    EXPECT_EQ(soundsPlayed(), 1);
    // The colour is read one step after the throw. This step and the 89 below make up the 90 of
    // the cooldown, after which black returns.
    steps(1);
    EXPECT_EQ(b->gunsprite->color, Color::white()) << "white while cooling";
    steps(89);
    EXPECT_EQ(b->gunsprite->color, Color::black());
}

TEST_F(BombTest, WithEveryBombOutNothingSoundsAndThePowerStaysReady) {
    bomb* b = makeThrower(1);
    warmUp(b);
    pushAndRelease(left, {0.25f, 0});
    ASSERT_TRUE(b->SuperBullet[0]->activeSelf());
    // Waits out the cooldown while the bomb stays out, so the empty pool is the one thing that can
    // stop the next throw.
    steps(90);
    ASSERT_EQ(soundsPlayed(), 1);
    pushAndRelease(left, {0.25f, 0});
    EXPECT_EQ(soundsPlayed(), 1) << "no bomb left, so no sound";
    // The counter may run below zero once it is ready, so the test accepts any value up to 0.
    EXPECT_LE(b->Cooldown, 0) << "and no cooldown";
    b->SuperBullet[0]->setActive(false);  // back in the pool
    // Works without waiting, because the failed release before it started no cooldown.
    pushAndRelease(left, {0.25f, 0});
    EXPECT_TRUE(b->SuperBullet[0]->activeSelf()) << "the next release throws at once";
    EXPECT_EQ(soundsPlayed(), 2);
}

}  // namespace
}  // namespace rc::test
