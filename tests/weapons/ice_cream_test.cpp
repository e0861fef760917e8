// The ice cream: its side colours (red, not yellow, on the red fighter's cone) and the scoop thrown
// off the tip along the cone.
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/IceCream.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

// Builds a tilted cone with a ready symbol and an inactive scoop, then checks the symbol's colour
// and the throw. The player flag decides both the side and the colour. The throw needs the
// warm-up, a push and a release, after which the scoop is active and moving. The members symbol
// and scoop belong to the latest cone, so a test with two cones reads the symbols through the
// cones themselves.
class IceCreamTest : public WeaponTest {
  protected:
    IceCream* makeCone(bool player2) {
        GameObject* o = inactive("IceCream");
        // At 30 degrees the cone points along about (0.87, 0.5), so a scoop thrown along the
        // world's x would fail the direction check.
        o->transform().setRotation(30);
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {1.5f, 0.3f};
        symbol = world->createObject("Ready", o)->add<SpriteRenderer>();
        scoop = world->createObject("Scoop", o);
        scoop->add<Rigidbody2D>()->gravityScale = 0;
        scoop->add<CircleCollider2D>()->radius = 0.3f;
        scoop->setActive(false);
        auto* c = o->add<IceCream>();
        c->PlayerOneOrTwo = player2;
        c->isBlue = !player2;
        c->maniment = 2500;
        c->leftJoystick = left;
        c->rightJoystick = right;
        c->Montagne = scoop;
        c->symboleUlt = symbol;
        o->setActive(true);
        return c;
    }
    SpriteRenderer* symbol = nullptr;
    GameObject* scoop = nullptr;
};

TEST_F(IceCreamTest, ReadyColoursAreCyanForBlueAndRedForRed) {
    IceCream* blue = makeCone(false);
    IceCream* red = makeCone(true);
    // The zero round reads the colours straight after activation, and the second shows that five
    // steps of running leave them as they were.
    for (int step : {0, 5}) {
        steps(step);
        EXPECT_EQ(blue->symboleUlt->color, (Color{0, 1, 1})) << "after " << step << " steps";
        EXPECT_EQ(red->symboleUlt->color, (Color{1, 0, 0})) << "after " << step << " steps";
    }
}

TEST_F(IceCreamTest, FiringThrowsTheScoopFromTheTipAlongTheCone) {
    IceCream* c = makeCone(false);
    // The steering force of 2500 would otherwise move and turn the cone during the push, and the
    // tip and the direction are measured from its transform afterwards. The cone has found rb
    // itself by now, since makeCone does not set it.
    c->rb->constraints = RigidbodyConstraints2D::FreezeAll;  // the cone holds still
    while (c->timeFirsAtt <= 101) steps(1);
    push(left, {0.25f, 0});
    steps(2);
    lift(left);
    steps(1);
    ASSERT_EQ(c->Cooldown, IceCream::kCooldown);
    EXPECT_EQ(symbol->color, Color::white());
    ASSERT_TRUE(scoop->activeSelf());
    Vec2 along = c->transform().right();
    Vec2 fromCone = scoop->transform().position().xy() - c->transform().position().xy();
    // The cone's box ends 0.75 from its centre and the scoop's radius is 0.3, so touching ends at
    // 1.05. More than 1.4 leaves the two colliders apart.
    EXPECT_GT(Vec2::dot(fromCone, along), 1.4f) << "starts at the tip";
    Vec2 v = scoop->get<Rigidbody2D>()->velocity;
    // The direction is taken from the normalized velocity, which means something just when the
    // scoop really moves.
    EXPECT_GT(v.length(), 1);
    EXPECT_NEAR(Vec2::dot(v.normalized(), along), 1, 1e-3f) << "flies along the cone";
}

}  // namespace
}  // namespace rc::test
