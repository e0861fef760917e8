// The pooled projectile: nose-first flight, the return after a contact with its impact effect, and
// the return of a shot that touches nothing.
#include "weapons/arrow.h"

#include "combat/object_pool.h"
#include "weapons/shooter_fixture.h"

namespace rc::test {
namespace {

class ArrowTest : public ShooterTest {
  protected:
    arrow* launch(Vec2 velocity) {
        GameObject* o = projectile("Fleche");
        o->get<Rigidbody2D>()->velocity = velocity;
        impact = inactive("Impact");
        arrow* a = o->get<arrow>();
        a->shootExplosion = impact;
        a->angleRot = 90;
        o->setActive(true);
        return a;
    }
    GameObject* impact = nullptr;
};

TEST_F(ArrowTest, FliesNoseFirstStopsTurningOnContactAndReturnsSevenStepsLater) {
    arrow* a = launch({1, 1});
    steps(1);
    EXPECT_NEAR(a->transform().rotation(), 45 - 90 + 360, 1e-3f) << "flight angle minus the sprite's own";
    GameObject* wall = addBody("Wall", 10, "mur");
    a->onCollisionEnter(contact(*wall, {{0, 0}}));
    EXPECT_TRUE(a->HasTouch);
    EXPECT_EQ(a->rb->constraints, RigidbodyConstraints2D::FreezeRotation);
    a->rb->velocity = {0, -3};
    steps(3);
    a->onCollisionEnter(contact(*wall, {{0, 0}}));  // a second contact keeps the count
    EXPECT_NEAR(a->transform().rotation(), 315, 1e-3f) << "stuck: no more turning";
    steps(3);
    EXPECT_TRUE(a->gameObject().activeSelf()) << "6 steps after the contact";
    steps(1);
    EXPECT_FALSE(a->gameObject().activeSelf()) << "7 steps after the contact";
    EXPECT_EQ(a->rb->constraints, RigidbodyConstraints2D::None);
    EXPECT_TRUE(impact->activeSelf());
    EXPECT_EQ(impact->transform().position(), a->transform().position()) << "left where it ended";

    // Used again: a fresh flight, and an impact still showing is left where it is.
    impact->transform().setPosition({5, 5, 0});
    a->gameObject().setActive(true);
    EXPECT_FALSE(a->HasTouch);
    a->onCollisionEnter(contact(*wall, {{0, 0}}));
    steps(7);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(impact->transform().position(), (Vec3{5, 5, 0}));
}

TEST_F(ArrowTest, AShotIntoTheSkyComesBackToItsPool) {
    arrow* a = launch({0, 20});
    std::vector<Handle<GameObject>> p{&a->gameObject()};
    steps(a->lifeTime - 1);
    EXPECT_EQ(object_pool::firstInactive(p), nullptr) << "still flying";
    steps(1);
    EXPECT_EQ(object_pool::firstInactive(p), &a->gameObject()) << "back after its lifetime";
    EXPECT_FALSE(impact->activeSelf()) << "nothing was hit, so nothing is shown";
}

}  // namespace
}  // namespace rc::test
