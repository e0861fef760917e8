// A 100 m/s projectile against a 0.2 m limb: 2 m per step, so only continuous collision catches it.
#include "physics_fixture.h"

namespace rc::test {
namespace {

class PhysicsBullet : public PhysicsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(PhysicsBullet, FastProjectileAndThinLimb) {
    const bool bullet = GetParam();
    GameObject* limb = box("Limb", {0, 0}, {0.2f, 1.0f}, RigidbodyType2D::Dynamic, 0);
    GameObject* shot = object("Shot", {-3, 0});
    Rigidbody2D* rb = body(shot, RigidbodyType2D::Dynamic, 0);
    shot->add<CircleCollider2D>()->radius = 0.05f;
    rb->mass = 0.05f;
    rb->isBullet = bullet;
    rb->velocity = {100, 0};
    listen(limb);
    step(5);
    if (bullet) {
        EXPECT_LT(rb->position().x, limb->transform().position().x);
        EXPECT_EQ(count(reports, "Limb:enter:Shot"), 1);
    } else {
        // Without it the shot skips over the limb: this world is the hard case.
        EXPECT_GT(rb->position().x, 2.0f);
        EXPECT_EQ(count(reports, "Limb:enter:Shot"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(PhysicsBullet, PhysicsBullet, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "bullet" : "plain"; });

}  // namespace
}  // namespace rc::test
