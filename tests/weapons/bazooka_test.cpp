// The rocket launcher: bigger rockets once, their damage and direction, and the power's recoil.
#include "weapons/Bazouka.h"

#include "combat/CollisionWeapon.h"
#include "weapons/shooter_fixture.h"

namespace rc::test {
namespace {

// Launchers come from one helper with the recoil switched off; the recoil test sets speed and drag
// itself.
class BazookaTest : public ShooterTest {
  protected:
    Bazouka* makeBazooka() {
        GameObject* o = weaponObject("Bazouka1", false);
        o->get<Rigidbody2D>()->drag = 0;
        Bazouka* b = o->add<Bazouka>();
        b->leftJoystick = left;
        b->rightJoystick = right;
        b->gunsprite = o->get<SpriteRenderer>();
        b->arrow = pool("Rocket", 3);
        // The damage is written to this component on the rocket, so each pooled rocket needs one
        // before it is fired.
        for (auto& r : b->arrow) r->add<CollisionWeapon>();
        b->SuperBullet = projectile("Super", false);
        b->SpeedBull = 6;
        // The recoil scales with this value, so at 0 the launcher stays put while ordinary rockets
        // are checked.
        b->speed = 0;
        b->PowerAbility = clip("rocket");
        b->PowerAbilityBigShot = clip("big rocket");
        o->setActive(true);
        return b;
    }
};

TEST_F(BazookaTest, RocketsAreBiggerOnceAndLeaveBackwardsWithTheirDamage) {
    Bazouka* b = makeBazooka();
    // The helper has already woken the launcher once. This second wake would take the rockets to
    // 1.3 x 1.3 = 1.69 if the growth were applied each time.
    b->gameObject().setActive(false);
    b->gameObject().setActive(true);
    for (auto& r : b->arrow)
        EXPECT_FLOAT_EQ(r->transform().localScale().x, 1.3f) << "x1.3 once, not per wake";
    EXPECT_FLOAT_EQ(b->SuperBullet->transform().localScale().x, 1) << "the power rocket keeps its size";

    // Turned by 90 degrees, the launcher's y axis points to negative x, so a rocket leaving along
    // negative y flies to positive x at SpeedBull, 6.
    b->transform().setRotation(90);
    push(left, {0.25f, 0});
    while (activeCount(b->arrow) == 0) steps(1);
    GameObject* rocket = b->arrow[0].get();
    EXPECT_FLOAT_EQ(rocket->get<CollisionWeapon>()->DAMAGE, 0.15f);
    Vec2 v = rocket->get<Rigidbody2D>()->velocity;
    EXPECT_NEAR(v.x, 6, 1e-3f) << "along the launcher's negative y axis";
    EXPECT_NEAR(v.y, 0, 1e-3f);
}

TEST_F(BazookaTest, ThePowerKicksForFiveStepsOrLiftsForTenWhenAimedDown) {
    // The recoil moves the launcher by position each step; heavy drag shows when it stops, as the
    // body then only coasts at half its speed per step.
    struct Case {
        Vec2 aim;
        Vec2 perStep;  // movement per step while the recoil lasts, speed 1
        int recoilSteps;
    };
    float dt = 0.02f;
    // Straight down gives the lift: 35 / 1.7 x 0.02, about 0.41 upward per step for ten steps. The
    // third aim also points partly down, yet gets the ordinary kick; its length is 0.25, so its
    // direction is (0.8, -0.6).
    for (Case c : {Case{{0.25f, 0}, Vec2{1, 0} * dt, 5}, Case{{0, -0.25f}, Vec2{0, 35 / 1.7f} * dt, 10},
                   Case{{0.2f, -0.15f}, Vec2{0.8f, -0.6f} * dt, 5}}) {
        Bazouka* b = makeBazooka();
        b->speed = 1;
        // Drag 50 over a step of 0.02 s divides the speed by 1 + 50 x 0.02 = 2, which is the
        // halving looked for after the recoil.
        b->rb->drag = 50;
        warmUp(b);
        push(left, c.aim);
        steps(2);
        // No step follows the release here, so the first pass of the loop below is the one that
        // fires and already holds the first recoil movement.
        lift(left);
        std::vector<Vec2> moves;
        for (int i = 0; i < 12; ++i) {
            Vec2 before = b->rb->position();
            steps(1);
            moves.push_back(b->rb->position() - before);
        }
        // The first of the twelve steps sets the cooldown to 220 and the other eleven each take
        // one off.
        EXPECT_EQ(b->Cooldown, 220 - 11);
        EXPECT_EQ(b->PowerRecul, c.recoilSteps == 10 ? 35 : 20);
        for (int i = 0; i < c.recoilSteps; ++i) {
            EXPECT_NEAR(moves[i].x, c.perStep.x, 1e-4f)
                << "aim " << c.aim.x << "," << c.aim.y << " step " << i;
            EXPECT_NEAR(moves[i].y, c.perStep.y, 1e-4f)
                << "aim " << c.aim.x << "," << c.aim.y << " step " << i;
        }
        // Indexes start at 0, so this is the first movement after the recoil; twelve samples leave
        // room for it even in the ten-step case.
        Vec2 coast = moves[c.recoilSteps];
        EXPECT_NEAR(coast.length(), c.perStep.length() / 2, 1e-3f) << "the recoil is over";
        world->destroy(&b->gameObject());
    }
}

}  // namespace
}  // namespace rc::test
