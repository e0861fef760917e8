// The grown polygon a capsule is made of: its mass, point and ray answers must be those of the
// whole grown shape, not of the thin core Box2D would otherwise see.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"
#include "platform/physics/capsule_collider2d.h"
#include "platform/physics/edge_collider2d.h"
#include "platform/physics/rounded_polygon.h"

namespace rc::test {
namespace {

// A 1 x 0.4 box off the origin, grown by 0.3, turned and moved by the transform.
RoundedPolygonShape sampleShape() {
    const b2Vec2 corners[] = {{0.5f, 0.8f}, {1.5f, 0.8f}, {1.5f, 1.2f}, {0.5f, 1.2f}};
    return RoundedPolygonShape(corners, 4, 0.3f);
}

TEST(RoundedPolygon, MassCentreAndInertiaAreThoseOfTheGrownShape) {
    RoundedPolygonShape shape = sampleShape();
    b2MassData md;
    shape.ComputeMass(&md, 2.0f);
    // The same figures counted over a fine grid with the point test.
    const b2Transform at = b2Transform(b2Vec2_zero, b2Rot(0));
    const float cell = 0.002f;
    double mass = 0, mx = 0, my = 0, inertia = 0;
    for (float x = 0.1f; x < 1.9f; x += cell)
        for (float y = 0.4f; y < 1.6f; y += cell) {
            b2Vec2 p{x + cell / 2, y + cell / 2};
            if (!shape.TestPoint(at, p)) continue;
            double m = 2.0 * cell * cell;
            mass += m, mx += m * p.x, my += m * p.y, inertia += m * b2Dot(p, p);
        }
    EXPECT_NEAR(md.mass, mass, 0.002 * mass);
    EXPECT_NEAR(md.mass, 2.0f * (0.4f + 2 * 1.4f * 0.3f + kPi * 0.09f), 1e-4f);  // core, slabs, one disc
    EXPECT_NEAR(md.center.x, mx / mass, 1e-3);
    EXPECT_NEAR(md.center.y, my / mass, 1e-3);
    EXPECT_NEAR(md.I, inertia, 0.002 * inertia);
}

TEST(RoundedPolygon, PointAndRayTestsMeetTheRoundedOutline) {
    RoundedPolygonShape shape = sampleShape();
    const b2Transform xf(b2Vec2(10, 0), b2Rot(kPi / 2));  // turned a quarter, moved 10 to the right
    auto world = [&](b2Vec2 local) { return b2Mul(xf, local); };
    EXPECT_TRUE(shape.TestPoint(xf, world({1.0f, 1.45f})));   // in the slab above the core
    EXPECT_TRUE(shape.TestPoint(xf, world({1.7f, 1.35f})));   // in a round corner
    EXPECT_FALSE(shape.TestPoint(xf, world({1.75f, 1.4f})));  // past the round corner, inside its box
    EXPECT_FALSE(shape.TestPoint(xf, world({1.0f, 1.55f})));

    struct Case {
        const char* name;
        b2Vec2 from, to;  // local
        bool hits;
        float fraction;
        b2Vec2 normal;  // local
    };
    const float r = 0.3f, s = std::sqrt(0.5f);
    const Case cases[] = {
        {"down onto the flat top", {1.0f, 3.0f}, {1.0f, 1.0f}, true, (3.0f - 1.5f) / 2.0f, {0, 1}},
        {"diagonally onto a round corner",
         {1.5f + 2 * s, 1.2f + 2 * s},
         {1.5f, 1.2f},
         true,
         (2.0f - r) / 2.0f,
         {s, s}},
        {"past the corner", {2.0f, 3.0f}, {2.0f, -1.0f}, false, 0, {}},
        {"from inside", {1.0f, 1.0f}, {1.0f, 3.0f}, false, 0, {}},
        {"stopping short", {1.0f, 3.0f}, {1.0f, 2.0f}, false, 0, {}},
    };
    for (const Case& c : cases) {
        b2RayCastInput in{world(c.from), world(c.to), 1.0f};
        b2RayCastOutput out{};
        ASSERT_EQ(shape.RayCast(&out, in, xf, 0), c.hits) << c.name;
        if (!c.hits) continue;
        EXPECT_NEAR(out.fraction, c.fraction, 1e-4f) << c.name;
        b2Vec2 n = b2Mul(xf.q, c.normal);
        EXPECT_NEAR(out.normal.x, n.x, 1e-4f) << c.name;
        EXPECT_NEAR(out.normal.y, n.y, 1e-4f) << c.name;
    }
}

class CapsuleShape : public PhysicsFixture {};

// One fixture where a box and two discs were three; it still reaches as far, round ended.
TEST_F(CapsuleShape, IsOneRoundEndedFixture) {
    GameObject* arm = object("Arm", {0, 0});
    Rigidbody2D* rb = body(arm, RigidbodyType2D::Dynamic, 0);
    rb->useAutoMass = true;
    auto* capsule = arm->add<CapsuleCollider2D>();
    capsule->size = {0.4f, 2.0f};
    capsule->onFieldsChanged();
    step();
    int fixtures = 0;
    for (b2Fixture* f = rb->native()->GetFixtureList(); f; f = f->GetNext()) ++fixtures;
    EXPECT_EQ(fixtures, 1);
    EXPECT_NEAR(capsule->bounds().size().x, 0.4f, 1e-4f);
    EXPECT_NEAR(capsule->bounds().size().y, 2.0f, 1e-4f);
    const float capsuleArea = 1.6f * 0.4f + kPi * 0.04f;  // density 1; the thin core flattens the ends a hair
    EXPECT_NEAR(rb->mass, capsuleArea, 0.005f * capsuleArea);
    EXPECT_EQ(physics().overlapPoint({0.1f, 0.9f}), capsule);
    EXPECT_EQ(physics().overlapPoint({0.19f, 0.79f}), capsule);
    EXPECT_EQ(physics().overlapPoint({0.19f, 0.98f}), nullptr);  // beside the round end
}

// Lying on the ground, a capsule rests on its round side whatever the ground is made of: the
// collision code must see the radius, not the thin core.
TEST_F(CapsuleShape, RestsOnItsRoundSide) {
    box("Box ground", {-6, -0.5f}, {8, 1});
    GameObject* edgeGround = object("Edge ground", {6, 0});
    auto* edge = edgeGround->add<EdgeCollider2D>();
    edge->points = {{-4, 0}, {4, 0}};
    edge->onFieldsChanged();
    GameObject* limbs[2];
    for (int i = 0; i < 2; ++i) {
        limbs[i] = object(i ? "On the edge" : "On the box", {i ? 6.0f : -6.0f, 1}, 90);  // lying along x
        body(limbs[i]);
        auto* capsule = limbs[i]->add<CapsuleCollider2D>();
        capsule->size = {0.3f, 1.2f};
        capsule->onFieldsChanged();
    }
    step(150);
    for (GameObject* limb : limbs) EXPECT_NEAR(limb->transform().position().y, 0.15f, 0.012f) << limb->name;
}

}  // namespace
}  // namespace rc::test
