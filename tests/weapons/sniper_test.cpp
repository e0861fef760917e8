// The rifle: a shot every 55 steps with no reload, its damage, a drained pool, and the power bullet.
#include "weapons/Sniper.h"

#include "combat/CollisionWeapon.h"
#include "combat/DestroyInTime.h"
#include "weapons/shooter_fixture.h"

namespace rc::test {
namespace {

// Checks a rifle's firing rhythm and its power shot by stepping the world and reading its
// counters. makeSniper builds the weapon with a pool of bullets and one separate power bullet,
// wires its fields and activates it last, so activation finds everything in place. The tests then
// drive the left stick and compare cooldowns, sounds, active bullets and velocities.
class SniperTest : public ShooterTest {
  protected:
    Sniper* makeSniper(int bullets) {
        GameObject* o = weaponObject("Sniper1", false);
        Sniper* s = o->add<Sniper>();
        s->leftJoystick = left;
        s->rightJoystick = right;
        s->gunsprite = o->get<SpriteRenderer>();
        s->arrow = pool("Balle", bullets);
        for (auto& b : s->arrow) b->add<CollisionWeapon>();
        GameObject* super = projectile("Super", false);
        super->add<DestroyInTime>()->timeToDesactive = 1000;
        s->SuperBullet = super;
        s->BulletSpeed = {0, 0};
        s->Speed = 10;
        s->SpeedUltime = -30;
        s->PowerAbility = clip("shot");
        s->PowerAbilityBigShot = clip("big shot");
        o->setActive(true);
        return s;
    }
};

TEST_F(SniperTest, NeverReloadsAndADrainedPoolLosesShotsSilently) {
    Sniper* s = makeSniper(2);
    push(left, {0.25f, 0});
    std::vector<int> clock;
    for (int step = 1; step <= 330; ++step) {
        steps(1);
        if (s->CoolDownShoot == 0) clock.push_back(step);
    }
    // The stick is held from the start, so the first shot comes on step 101 and the rest 55 apart:
    // 101 + 4 x 55 = 321. That makes five shots against a pool of two, and only those two show up
    // below.
    EXPECT_EQ(clock, (std::vector<int>{101, 156, 211, 266, 321}))
        << "every 55 steps, whatever the pool holds";
    EXPECT_EQ(activeCount(s->arrow), 2);
    EXPECT_EQ(soundsPlayed(), 2) << "a lost shot makes no sound";
    for (auto& b : s->arrow) EXPECT_FLOAT_EQ(b->get<CollisionWeapon>()->DAMAGE, 0.173f);
}

TEST_F(SniperTest, ThePowerRestartsItsBulletHalfATurnRound) {
    Sniper* s = makeSniper(4);
    GameObject* super = s->SuperBullet.get();
    super->setActive(true);  // still out from an earlier power
    steps(50);
    s->transform().setRotation(90);
    warmUp(s);
    pushAndRelease(left, {0, -0.25f});
    EXPECT_EQ(s->Cooldown, 220);
    EXPECT_EQ(super->get<DestroyInTime>()->time, 1) << "restarted: its life counts again from the launch";
    // Half a turn on top of the weapon's 90 degrees gives 90 + 180 = 270.
    EXPECT_NEAR(super->transform().rotation(), 270, 1e-3f);
    Vec2 v = super->get<Rigidbody2D>()->velocity;
    EXPECT_NEAR(v.x, -30, 1e-3f) << "(0, -30) in its own axes, turned 270 degrees";
    EXPECT_NEAR(v.y, 0, 1e-3f);
}

}  // namespace
}  // namespace rc::test
