// A body whose state stops being finite goes back to its last finite pose at rest, with a warning;
// nothing non-finite reaches transforms or reports.
#include "physics_fixture.h"

#include <cfloat>

namespace rc::test {
namespace {

class PhysicsGuard : public PhysicsFixture {};

TEST_F(PhysicsGuard, OverflowingBodyIsPutBackAtRest) {
    GameObject* g = ground(0);
    GameObject* b = box("Box", {0, 3}, {1, 1}, RigidbodyType2D::Dynamic);
    listen(g);
    auto* rb = b->get<Rigidbody2D>();
    step(5);
    Vec2 before = rb->position();
    warnings();
    rb->mass = 1e-4f;
    rb->addForce({FLT_MAX, FLT_MAX}, ForceMode::Impulse);  // finite, but the velocity overflows
    step();
    Vec3 p = b->transform().position();
    EXPECT_TRUE(mathf::isFinite(p));
    EXPECT_TRUE(std::isfinite(b->transform().rotation()));
    EXPECT_EQ(rb->position(), before);
    EXPECT_EQ(rb->velocity, Vec2{});
    EXPECT_EQ(rb->angularVelocity, 0.0f);
    auto w = warnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].find("Rigidbody2D on 'Box'"), std::string::npos);
    EXPECT_NE(w[0].find("finite"), std::string::npos);

    // It carries on as a normal body afterwards.
    rb->mass = 1;
    step(120);
    EXPECT_NEAR(rb->position().y, 0.5f, 0.02f);
    EXPECT_EQ(count(reports, "Ground:enter:Box"), 1);
}

TEST_F(PhysicsGuard, NonFiniteInputsAreRefusedWithAWarning) {
    GameObject* b = box("Box", {0, 3}, {1, 1}, RigidbodyType2D::Dynamic);
    auto* rb = b->get<Rigidbody2D>();
    warnings();
    rb->velocity = {NAN, 0};
    rb->addForce({INFINITY, 0});
    rb->movePosition({0, NAN});
    b->transform().setPosition({NAN, 1, 0});
    step();
    EXPECT_TRUE(mathf::isFinite(rb->position()));
    EXPECT_TRUE(mathf::isFinite(b->transform().position()));
    EXPECT_TRUE(mathf::isFinite(rb->velocity));
    EXPECT_EQ(warnings().size(), 4u);
}

TEST_F(PhysicsGuard, DegenerateShapesWarnAndCollideWithNothing) {
    GameObject* flat = box("Flat", {0, 0}, {2, 0});
    GameObject* line = object("Line", {3, 0});
    line->add<PolygonCollider2D>()->points = {{0, 0}, {1, 1}, {2, 2}};
    line->get<PolygonCollider2D>()->onFieldsChanged();
    GameObject* dot = object("Dot", {6, 0});
    dot->add<CircleCollider2D>()->radius = NAN;
    dot->get<CircleCollider2D>()->onFieldsChanged();
    auto w = warnings();
    auto mentions = [&](const std::string& name) {
        return std::any_of(w.begin(), w.end(),
                           [&](const std::string& t) { return t.find(name) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("BoxCollider2D on 'Flat'"));
    EXPECT_TRUE(mentions("PolygonCollider2D on 'Line'"));
    EXPECT_TRUE(mentions("CircleCollider2D on 'Dot'"));
    EXPECT_TRUE(flat->get<Collider2D>()->fixtures().empty());
    EXPECT_EQ(physics().overlapPoint({3.5f, 0.5f}), nullptr);
    step(10);  // and the world runs on
}

}  // namespace
}  // namespace rc::test
