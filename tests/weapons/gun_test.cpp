// The pistol: its shot clock and reload, the power's fan, and the readiness colours.
#include "weapons/Gun.h"

#include "weapons/shooter_fixture.h"

namespace rc::test {
namespace {

// Builds a pistol in a small world, advances it by counted steps and reads its counters, bullets,
// smoke and sounds. makeGun wires a whole gun and then puts it in play, and the tests work the
// left stick from there. The expected step numbers count from that activation, so steps that pass
// before a push belong to the count.
class GunTest : public ShooterTest {
  protected:
    // The joysticks, the pool and the three power bullets are set before the object is activated,
    // so the gun has them when it starts. The rotation tilts the whole fan.
    Gun* makeGun(float rotation = 0) {
        GameObject* o = weaponObject("Shoot1", false);
        o->transform().setRotation(rotation);
        fumer = inactive("Fumer");
        Gun* g = o->add<Gun>();
        g->leftJoystick = left;
        g->rightJoystick = right;
        g->arrow = pool("Balle", 6);
        g->SuperBullet = projectile("Super", false);
        g->SuperBullet1 = projectile("Super 1", false);
        g->SuperBullet2 = projectile("Super 2", false);
        g->BulletSpeed = {0.5f, 0};
        g->Speed = 8;
        g->Fumer = fumer;
        g->PowerAbility = clip("shot");
        g->PowerAbilityBigShot = clip("big shot");
        o->setActive(true);
        return g;
    }
    GameObject* fumer = nullptr;
};

TEST_F(GunTest, FourShotsFortyStepsApartThenAHundredAndTenStepReload) {
    Gun* g = makeGun();
    push(left, {0.25f, 0});  // held from the start
    std::vector<int> shots;
    int smokeAt = 0;
    for (int step = 1; step <= 420; ++step) {
        steps(1);
        // CoolDownShoot reads zero right after a step that fired, which marks the shot. The fourth
        // falls at 101 + 3 * 40 = 221 and the fifth at 221 + 110 = 331.
        if (g->CoolDownShoot == 0) shots.push_back(step);
        if (!smokeAt && fumer->activeSelf()) smokeAt = step;
    }
    EXPECT_EQ(shots, (std::vector<int>{101, 141, 181, 221, 331, 371, 411}))
        << "the first once the warm-up is over, the fifth when the reload has run out";
    EXPECT_EQ(smokeAt, 221) << "the smoke comes with the fourth shot";
    EXPECT_EQ(soundsPlayed(), 7);
    // Cooldown loses one a step and runs on below zero, so 420 steps from 0 leave -420.
    EXPECT_EQ(g->Cooldown, -420) << "ordinary shots leave the power alone";
}

TEST_F(GunTest, ThePowerFansThreeBulletsAtZeroAndTenDegrees) {
    Gun* g = makeGun(30);
    warmUp(g);
    EXPECT_EQ(g->gunsprite->color, (Color{0, 0.7f, 1})) << "ready";
    pushAndRelease(left, {0, 0.25f});
    ASSERT_EQ(g->Cooldown, 190);
    // In the bullet's own frame this is (0.75, 12), and it is compared with the velocity directly,
    // without dividing by a mass.
    Vec2 impulse = Vec2{0.5f, 8} * 1.5f;
    std::pair<GameObject*, float> bullets[] = {
        {g->SuperBullet.get(), 30}, {g->SuperBullet1.get(), 40}, {g->SuperBullet2.get(), 20}};
    for (auto [bullet, degrees] : bullets) {
        EXPECT_TRUE(bullet->activeSelf()) << bullet->name;
        EXPECT_NEAR(bullet->transform().rotation(), degrees, 1e-3f) << bullet->name;
        Vec2 v = bullet->get<Rigidbody2D>()->velocity;
        // The three bullets share one local push, so the spread comes from their rotations of 30,
        // 40 and 20 degrees.
        Vec2 expected = bullet->transform().transformDirection(impulse);
        EXPECT_NEAR(v.x, expected.x, 1e-3f) << bullet->name;
        EXPECT_NEAR(v.y, expected.y, 1e-3f) << bullet->name;
    }
    EXPECT_EQ(activeCount(g->arrow), 1) << "the push shot one ordinary bullet on the way";
    EXPECT_EQ(soundsPlayed(), 2) << "that shot and the power";
    steps(1);
    EXPECT_EQ(g->gunsprite->color, Color::black()) << "cooling";
}

TEST_F(GunTest, ShotsWaitingUnderTheGunFlyFreeOnceItIsInPlay) {
    GameObject* fighter = world->createObject("Perso");
    GameObject* o = weaponObject("Shoot1", false);
    o->setParent(fighter);
    GameObject* pool = world->createObject("Pool", o);
    Gun* g = o->add<Gun>();
    g->leftJoystick = left;
    g->rightJoystick = right;
    for (int i = 0; i < 2; ++i) {
        GameObject* b = projectile("Balle " + std::to_string(i));
        b->setParent(pool);
        g->arrow.push_back(b);
    }
    o->setActive(true);
    steps(1);
    EXPECT_EQ(pool->parent(), fighter) << "handed to the fighter's root, which does not swing";
    // The pool object itself changes parent, and the bullets go along as its children.
    EXPECT_EQ(g->arrow[1]->parent(), pool);
    push(left, {0.25f, 0});
    // With the step already taken this ends at step 102, after the first shot at 101 and before
    // the second at 141, hence one live bullet.
    steps(101);
    EXPECT_EQ(activeCount(g->arrow), 1);
    EXPECT_TRUE(g->arrow[0]->activeInHierarchy()) << "a shot in flight is live in the scene";
}

}  // namespace
}  // namespace rc::test
