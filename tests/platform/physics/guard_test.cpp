// A body whose state stops being finite goes back to its last finite pose at rest, with a warning;
// nothing non-finite reaches transforms or reports.
#include "physics_fixture.h"

#include <cfloat>

namespace rc::test {
namespace {

// Feeds NaN, infinite and enormous values to bodies, transforms and colliders, then checks that
// poses stay finite, that bad shapes get no fixtures and that the log says why. Warnings are read
// with warnings(), which empties the log, so a bare call to it before a fault throws away earlier
// lines and lets the test count just its own. Faults written to a transform are followed by a step
// before the results are read.
class PhysicsGuard : public PhysicsFixture {};

TEST_F(PhysicsGuard, OverflowingBodyIsPutBackAtRest) {
    GameObject* g = ground(0);
    GameObject* b = box("Box", {0, 3}, {1, 1}, RigidbodyType2D::Dynamic);
    listen(g);
    auto* rb = b->get<Rigidbody2D>();
    // These steps give the body a finite pose other than its starting one, so the test can tell a
    // return to the last pose from a return to the start.
    step(5);
    Vec2 before = rb->position();
    warnings();
    rb->mass = 1e-4f;
    // An impulse changes velocity by force / mass: about 3.4e38 / 1e-4 = 3.4e42, beyond the range
    // of a float.
    rb->addForce({FLT_MAX, FLT_MAX}, ForceMode::Impulse);  // finite, but the velocity overflows
    step();
    Vec3 p = b->transform().position();
    EXPECT_TRUE(mathf::isFinite(p));
    EXPECT_TRUE(std::isfinite(b->transform().rotation()));
    // Compared exactly: the pose is put back as it was, with no part of the failed step's motion
    // or gravity in it.
    EXPECT_EQ(rb->position(), before);
    EXPECT_EQ(rb->velocity, Vec2{});
    EXPECT_EQ(rb->angularVelocity, 0.0f);
    auto w = warnings();
    // This has to stop the test on failure, because the next lines index w[0].
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].find("Rigidbody2D on 'Box'"), std::string::npos);
    EXPECT_NE(w[0].find("finite"), std::string::npos);

    // It carries on as a normal body afterwards.
    rb->mass = 1;
    step(120);
    EXPECT_NEAR(rb->position().y, 0.5f, 0.02f);
    // A single enter over the whole test means that the recovery itself reported no contact; the
    // one counted is the landing.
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
    // One warning for each of the four bad writes: velocity, force, move target and transform. One
    // refusal does not hide the others.
    EXPECT_EQ(warnings().size(), 4u);
}

TEST_F(PhysicsGuard, DegenerateShapesWarnAndCollideWithNothing) {
    GameObject* flat = box("Flat", {0, 0}, {2, 0});
    GameObject* line = object("Line", {3, 0});
    // The three points lie on the line y = x, so the polygon has no area.
    line->add<PolygonCollider2D>()->points = {{0, 0}, {1, 1}, {2, 2}};
    line->get<PolygonCollider2D>()->onFieldsChanged();
    GameObject* dot = object("Dot", {6, 0});
    dot->add<CircleCollider2D>()->radius = NAN;
    dot->get<CircleCollider2D>()->onFieldsChanged();
    // Read before any step: the warnings come from setting up the colliders, not from simulating
    // them.
    auto w = warnings();
    auto mentions = [&](const std::string& name) {
        return std::any_of(w.begin(), w.end(),
                           [&](const std::string& t) { return t.find(name) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("BoxCollider2D on 'Flat'"));
    EXPECT_TRUE(mentions("PolygonCollider2D on 'Line'"));
    EXPECT_TRUE(mentions("CircleCollider2D on 'Dot'"));
    EXPECT_TRUE(flat->get<Collider2D>()->fixtures().empty());
    // With the object at x = 3, this point is local (0.5, 0.5), right on the collapsed polygon's
    // line, and still nothing is found.
    EXPECT_EQ(physics().overlapPoint({3.5f, 0.5f}), nullptr);
    step(10);  // and the world runs on
}

// Finite but enormous shapes overflow Box2D's mass and bounds, which it asserts on.
TEST_F(PhysicsGuard, HugeShapesFromGameCodeCollideWithNothing) {
    GameObject* round = object("Round", {0, 2});
    round->add<Rigidbody2D>();
    round->add<CircleCollider2D>()->radius = 1e30f;
    // The area, 1e19 * 1e19 = 1e38, still fits in a float, but rotational inertia grows with the
    // fourth power of size and does not.
    GameObject* slab = box("Slab", {3, 2}, {1e19f, 1e19f}, RigidbodyType2D::Dynamic);
    GameObject* pill = object("Pill", {6, 2});
    pill->add<Rigidbody2D>();
    pill->add<CapsuleCollider2D>()->size = {1e30f, 1e30f};
    GameObject* grown = box("Grown", {9, 2}, {1, 1}, RigidbodyType2D::Dynamic);
    // The collider was valid when made and only the scale makes it huge, so the size check has to
    // cover later scale changes too.
    grown->transform().setLocalScale({1e30f, 1e30f, 1});
    step(3);
    auto w = warnings();
    for (const char* name : {"CircleCollider2D on 'Round'", "BoxCollider2D on 'Slab'",
                             "CapsuleCollider2D on 'Pill'", "BoxCollider2D on 'Grown'"})
        EXPECT_TRUE(std::any_of(w.begin(), w.end(), [&](const std::string& t) {
            return t.find(name) != std::string::npos && t.find("too large") != std::string::npos;
        })) << name;
    for (GameObject* o : {round, slab, pill, grown}) EXPECT_TRUE(o->get<Collider2D>()->fixtures().empty());
}

// A fault that comes back every step is logged now and then with a count, not every step.
TEST_F(PhysicsGuard, RepeatedWarningsAreCountedNotFlooded) {
    GameObject* b = box("Box", {0, 3}, {1, 1}, RigidbodyType2D::Dynamic);
    GameObject* other = box("Other", {5, 3}, {1, 1}, RigidbodyType2D::Dynamic);
    warnings();
    // The fault at i = 0 is logged, those at 1 to 249 are only counted, and the one at 250 is
    // logged with that count. The next would be due at 500, after the loop ends, hence two lines
    // per object.
    for (int i = 0; i < 500; ++i) {
        b->transform().setPosition({NAN, 0, 0});
        other->transform().setPosition({static_cast<float>(i), 1e30f, 0});  // other numbers, same warning
        step();
    }
    auto w = warnings();
    auto about = [&](const std::string& name) {
        return std::count_if(w.begin(), w.end(),
                             [&](const std::string& t) { return t.find(name) != std::string::npos; });
    };
    EXPECT_EQ(about("'Box'"), 2);
    EXPECT_EQ(about("'Other'"), 2);
    EXPECT_TRUE(std::any_of(w.begin(), w.end(), [](const std::string& t) {
        return t.find("'Box'") != std::string::npos &&
               t.find("(and 249 more like it in the 250 steps before)") != std::string::npos;
    })) << w.back();
}

TEST_F(PhysicsGuard, APositionOutOfTheWorldIsTreatedAsANonFiniteOne) {
    GameObject* b = box("Box", {0, 3}, {1, 1}, RigidbodyType2D::Dynamic);
    auto* rb = b->get<Rigidbody2D>();
    step(2);
    warnings();
    const Vec2 before = rb->position();
    b->transform().setPosition({0, 1e30f, 0});
    step();
    // The tolerance leaves room for a step of ordinary falling around the restored pose.
    EXPECT_LT(std::fabs(rb->position().y - before.y), 0.1f);
    EXPECT_LT(std::fabs(b->transform().position().y - before.y), 0.1f);
    auto w = warnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].find("out of the world"), std::string::npos) << w[0];
}

}  // namespace
}  // namespace rc::test
