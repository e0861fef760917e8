// Area and point effectors push the bodies overlapping their trigger whose layer is in the mask.
#include "physics_fixture.h"

namespace rc::test {
namespace {

// Checks how effectors change the motion of bodies inside a trigger zone. zone() makes the trigger
// box and floater() makes small dynamic bodies with gravity scale 0, so a change in their velocity
// comes from the effector or from the test itself. Each test sets fields on the effector, steps
// the world and reads back positions or velocities. A push applied after one step acts in the
// next, so the first step after a change still carries the old push.
class PhysicsEffector : public PhysicsFixture {
  protected:
    GameObject* zone(Vec2 size) {
        GameObject* z = box("Zone", {0, 0}, size);
        z->get<BoxCollider2D>()->isTrigger = true;
        return z;
    }
    Rigidbody2D* floater(const std::string& name, Vec2 pos, int layer) {
        GameObject* o = object(name, pos);
        o->setLayer(layer);
        Rigidbody2D* rb = body(o, RigidbodyType2D::Dynamic, 0);
        boxCollider(o, {0.4f, 0.4f});
        return rb;
    }
};

TEST_F(PhysicsEffector, AreaEffectorPushesOnlyMaskedLayersAndTheMaskCanChange) {
    GameObject* z = zone({10, 10});
    auto* e = z->add<AreaEffector2D>();
    e->forceAngle = 90;
    e->forceMagnitude = 20;
    // Bit 3 stands for layer 3, so the mask is 8 and the body on layer 4 is left out.
    e->colliderMask = 1 << 3;
    Rigidbody2D* pushed = floater("Pushed", {-1, 0}, 3);
    Rigidbody2D* ignored = floater("Ignored", {1, 0}, 4);
    step(30);
    // 20 N on 1 kg for 0.6 s gives about 20 * 0.36 / 2 = 3.6 m, well over the bound and still
    // inside the zone's half height of 5.
    EXPECT_GT(pushed->position().y, 0.5f);
    EXPECT_NEAR(pushed->position().x, -1.0f, 1e-4f);
    EXPECT_EQ(ignored->position(), (Vec2{1, 0}));

    e->colliderMask |= 1 << 4;
    step(30);
    EXPECT_GT(ignored->position().y, 0.5f);

    // Magnitude written at run time: no more push, the bodies coast.
    e->forceMagnitude = 0;
    step(2);
    Vec2 v = pushed->velocity;
    step(10);
    EXPECT_NEAR(pushed->velocity.y, v.y, 1e-4f);
}

TEST_F(PhysicsEffector, AreaEffectorAngleTurnsWithItsObjectUnlessGlobal) {
    GameObject* z = zone({10, 10});
    // A force angle of 0 plus the zone's 90 degrees points straight up; once the angle is global,
    // the same 0 means world +x.
    z->transform().setRotation(90);
    auto* e = z->add<AreaEffector2D>();
    e->forceAngle = 0;  // along the zone's own x axis, which now points up
    e->forceMagnitude = 10;
    Rigidbody2D* rb = floater("Body", {0, 0}, 0);
    step(20);
    EXPECT_GT(rb->velocity.y, 1.0f);
    EXPECT_NEAR(rb->velocity.x, 0.0f, 1e-3f);
    e->useGlobalAngle = true;
    Vec2 v = rb->velocity;
    step(20);
    EXPECT_GT(rb->velocity.x, 1.0f);
    // The push applied after a step acts in the next one: one more step upwards (10 N on 1 kg, 0.02 s).
    EXPECT_NEAR(rb->velocity.y, v.y + 0.2f, 1e-3f);
}

TEST_F(PhysicsEffector, AreaEffectorDragSlowsWhatIsInsideAndReleasesItOutside) {
    GameObject* z = zone({4, 4});
    auto* e = z->add<AreaEffector2D>();
    e->drag = 20;
    e->angularDrag = 20;
    // At 3 m/s, five steps of 0.02 s cover at most 0.3 m, so the body can't leave the zone, which
    // ends at x = 2.
    Rigidbody2D* slowed = floater("Slowed", {-1.5f, 0}, 0);
    Rigidbody2D* free = floater("Free", {0, 6}, 0);
    slowed->velocity = free->velocity = {3, 0};
    slowed->angularVelocity = 90;
    step(5);
    EXPECT_GT(slowed->velocity.x, 0) << "slowed, never turned back";
    EXPECT_LT(slowed->velocity.x, 3 * 0.5f);
    EXPECT_LT(slowed->angularVelocity, 90 * 0.5f);
    EXPECT_NEAR(free->velocity.x, 3, 1e-4f) << "outside the area";

    slowed->setPosition({0, -6});  // out of the area: it coasts
    slowed->velocity = {3, 0};
    // The speed is sampled only after two steps, so that drag left over from inside the area is
    // not taken for drag outside it.
    step(2);
    const float out = slowed->velocity.x;
    step(10);
    EXPECT_NEAR(slowed->velocity.x, out, 1e-4f);
}

TEST_F(PhysicsEffector, PointEffectorPullsToTheCentreWhenNegative) {
    GameObject* z = object("Well", {0, 0});
    z->add<CircleCollider2D>()->radius = 5;
    z->get<CircleCollider2D>()->isTrigger = true;
    auto* e = z->add<PointEffector2D>();
    e->forceMagnitude = -10;
    Rigidbody2D* near = floater("Near", {3, 0}, 0);
    Rigidbody2D* outside = floater("Outside", {0, 8}, 0);
    step(15);
    EXPECT_LT(near->position().x, 2.9f);
    EXPECT_LT(near->velocity.x, -0.5f);
    EXPECT_NEAR(near->position().y, 0.0f, 1e-4f);
    EXPECT_EQ(outside->position(), (Vec2{0, 8}));

    e->forceMagnitude = 10;  // pushes away instead
    // The body is still moving inwards here, so the outward push is judged by the change in
    // velocity, not by its sign.
    Vec2 v = near->velocity;
    step(15);
    EXPECT_GT(near->velocity.x, v.x + 0.5f);
}

TEST_F(PhysicsEffector, InverseSquareIsStrongerNearTheCentre) {
    GameObject* z = object("Well", {0, 0});
    z->add<CircleCollider2D>()->radius = 5;
    z->get<CircleCollider2D>()->isTrigger = true;
    auto* e = z->add<PointEffector2D>();
    e->forceMagnitude = 4;
    e->forceMode = EffectorForceMode2D::InverseSquared;
    Rigidbody2D* close = floater("Close", {1, 0}, 0);
    Rigidbody2D* far = floater("Far", {-4, 0}, 0);
    // Two steps hardly move the bodies, so the distances stay near 1 and 4 and the forces near 4 /
    // 1 = 4 and 4 / 16 = 0.25, a ratio of 16.
    step(2);
    EXPECT_GT(close->velocity.x, 0.0f);
    EXPECT_LT(far->velocity.x, 0.0f);
    EXPECT_NEAR(close->velocity.x / -far->velocity.x, 16.0f, 0.5f);
}

}  // namespace
}  // namespace rc::test
