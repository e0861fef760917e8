// Which body a collider joins, the shapes it makes, and how bodies come and go with activation.
#include "physics_fixture.h"
#include "platform/core/registry.h"
#include "platform/physics/polygon_geometry.h"

namespace rc::test {
namespace {

class PhysicsColliders : public PhysicsFixture {};

// The collider belongs to the closest enabled body among its ancestors, and the choice is made
// again when a body is added or disabled. With no such body it is static and reports a null body.
TEST_F(PhysicsColliders, JoinsTheNearestBodyUpTheTreeOrStaysStatic) {
    GameObject* root = object("Root", {0, 5});
    Rigidbody2D* rootBody = body(root);
    GameObject* arm = object("Arm", {1, 0}, 0, root);
    GameObject* hand = object("Hand", {1, 0}, 0, arm);
    auto* c = boxCollider(hand, {0.2f, 0.2f});
    EXPECT_EQ(c->attachedRigidbody(), rootBody);
    // Positions are relative to the parent: 0 + 1 + 1 = 2.
    EXPECT_NEAR(c->bounds().center().x, 2.0f, 1e-5f);

    Rigidbody2D* armBody = body(arm);  // a body added later, nearer: the collider moves onto it
    EXPECT_EQ(c->attachedRigidbody(), armBody);
    armBody->setEnabled(false);  // and back when it goes
    step();
    EXPECT_EQ(c->attachedRigidbody(), rootBody);

    GameObject* wall = box("Wall", {5, 0}, {1, 4});
    EXPECT_EQ(wall->get<Collider2D>()->attachedRigidbody(), nullptr);
    step(20);
    // Compared exactly, since a static collider must not drift at all under gravity.
    EXPECT_EQ(wall->transform().position(), (Vec3{5, 0, 0}));
    wall->transform().setPosition({6, 0, 0});  // a static collider follows its transform
    // No step runs in between, so the bounds must already reflect the new transform.
    EXPECT_NEAR(wall->get<Collider2D>()->bounds().center().x, 6.0f, 1e-5f);
}

// A run of look-ups syncs the simulation once, at the first collider that is in it; that one sync
// brings every collider up to date with the moves game code made.
TEST_F(PhysicsColliders, ARunOfBoundsLookUpsSeesEveryMoveFromOneSync) {
    GameObject* off = object("Off", {0, 0});
    off->setActive(false);
    auto* outside = boxCollider(off, {1, 1});
    GameObject* a = box("A", {0, 0}, {1, 1});
    GameObject* b = box("B", {5, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    step();
    a->transform().setPosition({2, 0, 0});
    b->transform().setPosition({8, 1, 0});

    bool synced = false;
    outside->bounds(synced);
    EXPECT_FALSE(synced);  // never in the simulation: nothing to bring up to date
    EXPECT_NEAR(a->get<Collider2D>()->bounds(synced).center().x, 2.0f, 1e-5f);
    EXPECT_TRUE(synced);
    Bounds2D moved = b->get<Collider2D>()->bounds(synced);
    EXPECT_NEAR(moved.center().x, 8.0f, 1e-5f);
    EXPECT_NEAR(moved.center().y, 1.0f, 1e-5f);
}

TEST_F(PhysicsColliders, ReparentingMovesTheColliderToItsNewBody) {
    GameObject* a = box("A", {0, 0}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
    GameObject* b = box("B", {3, 0}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
    GameObject* gem = object("Gem", {0.5f, 0}, 0, a);
    auto* c = gem->add<CircleCollider2D>();
    c->radius = 0.1f;
    EXPECT_EQ(c->attachedRigidbody(), a->get<Rigidbody2D>());
    gem->setParent(b);
    step();
    EXPECT_EQ(c->attachedRigidbody(), b->get<Rigidbody2D>());
    b->get<Rigidbody2D>()->velocity = {1, 0};
    step(50);
    // The gem keeps its world position of 0.5 when it changes parent. B then moves 1 m in 50 steps
    // of 0.02 s, and the gem moves as far.
    EXPECT_NEAR(c->bounds().center().x, 0.5f + 1.0f, 1e-3f);  // rides with B
}

TEST_F(PhysicsColliders, ConcaveOutlineCollidesAsDrawn) {
    // A U-shaped cup: a ball dropped in lands on the inner floor, not on top of its hull.
    GameObject* cup = object("Cup", {0, 0});
    auto* poly = cup->add<PolygonCollider2D>();
    // The cup is 4 wide and 2 high, with walls 0.5 thick and the inner floor at y = 0.5. The two
    // corners at that floor make it concave.
    poly->points = {{-2, 0}, {2, 0}, {2, 2}, {1.5f, 2}, {1.5f, 0.5f}, {-1.5f, 0.5f}, {-1.5f, 2}, {-2, 2}};
    // The points were written straight into the field, so the change is announced by hand before
    // the fixtures are read.
    poly->onFieldsChanged();
    // A concave outline cannot be one convex shape, so it has to be split over several fixtures.
    EXPECT_GT(poly->fixtures().size(), 1u);
    GameObject* ball = object("Ball", {0, 3});
    body(ball);
    ball->add<CircleCollider2D>()->radius = 0.25f;
    step(100);
    // Floor at 0.5 plus the radius of 0.25. On a hull closed at the rim the ball would rest at
    // 2.25.
    EXPECT_NEAR(ball->transform().position().y, 0.75f, 0.03f);
    // This point lies between the walls and above the resting ball, whose top is near 1.0, so
    // neither may be hit.
    EXPECT_EQ(physics().overlapPoint({0, 1.6f}), nullptr);  // the hollow is hollow
    // Inside the right wall, which spans x from 1.5 to 2.
    EXPECT_EQ(physics().overlapPoint({1.75f, 1.5f}), poly);
}

TEST_F(PhysicsColliders, EdgeChainCollidesFromBothSides) {
    GameObject* e = object("Rail", {0, 0});
    e->add<EdgeCollider2D>()->points = {{-3, 0}, {0, 0.5f}, {3, 0}};
    e->get<EdgeCollider2D>()->onFieldsChanged();
    GameObject* above = box("Above", {-1.5f, 2}, {0.4f, 0.4f}, RigidbodyType2D::Dynamic);
    GameObject* below = box("Below", {1.5f, -2}, {0.4f, 0.4f}, RigidbodyType2D::Dynamic, -1);  // falls up
    step(100);
    EXPECT_GT(above->transform().position().y, 0.1f);   // resting on top
    // The box has a half size of 0.2, so even under the peak its centre gets no higher than 0.5 -
    // 0.2 = 0.3. A box that got through the rail would end up above this limit.
    EXPECT_LT(below->transform().position().y, 0.35f);  // held underneath (it slides towards the peak)
    EXPECT_GT(below->transform().position().y, -0.5f);
    Bounds2D b = e->get<Collider2D>()->bounds();
    EXPECT_NEAR(b.size().x, 6.0f, 1e-5f);
    // The bounds end exactly at the peak, with no margin added around the line.
    EXPECT_NEAR(b.max.y, 0.5f, 1e-5f);
}

TEST_F(PhysicsColliders, AutoMassFromDensityAndAuthoredMassOtherwise) {
    GameObject* a = box("Auto", {0, 0}, {2, 1}, RigidbodyType2D::Dynamic, 0);
    a->get<BoxCollider2D>()->density = 3;
    a->get<Rigidbody2D>()->useAutoMass = true;
    GameObject* m = box("Manual", {5, 0}, {2, 1}, RigidbodyType2D::Dynamic, 0);
    m->get<Rigidbody2D>()->mass = 10;
    step();
    // Area 2 * 1 times density 3. The computed mass is written back to the `mass` field.
    EXPECT_NEAR(a->get<Rigidbody2D>()->mass, 6.0f, 1e-4f);
    // Authored mass keeps the shape's spread: box inertia m (w² + h²) / 12.
    EXPECT_NEAR(m->get<Rigidbody2D>()->inertia(), 10 * (4 + 1) / 12.0f, 1e-3f);
    // Same impulse, a tenth of the speed.
    m->get<Rigidbody2D>()->addForce({10, 0}, ForceMode::Impulse);
    // An impulse of 10 on a mass of 10 gives 1 m/s at once, without a step.
    EXPECT_NEAR(m->get<Rigidbody2D>()->velocity.x, 1.0f, 1e-5f);
}

TEST_F(PhysicsColliders, TriggerFlagAndEnabledFlagTakeEffect) {
    ground(0);
    GameObject* b = box("Box", {0, 0.5f}, {1, 1}, RigidbodyType2D::Dynamic);
    step(20);
    auto* c = b->get<BoxCollider2D>();
    c->isTrigger = true;
    step(20);
    // At rest on the ground its centre would be at 0.5, so a centre below 0 means it sank in.
    EXPECT_LT(b->transform().position().y, 0.0f);  // falls through as a trigger
    c->isTrigger = false;
    c->setEnabled(false);
    Vec2 at = b->transform().position().xy();
    // The box now overlaps the ground, so the query may return other colliders too. Only this one
    // is counted.
    auto hits = [&] {
        auto all = physics().overlapPointAll(at);
        return std::count(all.begin(), all.end(), c);
    };
    // Disabling drops the fixtures straight away, with no step in between.
    EXPECT_TRUE(c->fixtures().empty());
    EXPECT_EQ(hits(), 0);
    c->setEnabled(true);
    EXPECT_EQ(hits(), 1);
}

TEST_F(PhysicsColliders, DeactivatingAnObjectTakesItsBodyOutAndBack) {
    GameObject* b = box("Box", {0, 5}, {1, 1}, RigidbodyType2D::Dynamic, 0);
    Rigidbody2D* rb = b->get<Rigidbody2D>();
    rb->velocity = {1, 0};
    step(10);
    b->setActive(false);
    EXPECT_FALSE(rb->isSimulated());
    // Asks at the object's own position, where an active box would be found.
    EXPECT_EQ(physics().overlapPoint(b->transform().position().xy()), nullptr);
    Vec3 there = b->transform().position();
    step(10);
    EXPECT_EQ(b->transform().position(), there);
    b->setActive(true);
    EXPECT_TRUE(rb->isSimulated());
    step(10);
    // 10 steps of 0.02 s at 1 m/s make 0.2 m, so the velocity outlived the time spent inactive.
    EXPECT_NEAR(b->transform().position().x, there.x + 0.2f, 1e-4f);  // carries on at 1 m/s
}

TEST_F(PhysicsColliders, TemplatesStayOutAndClonesComeIn) {
    registerPhysicsClasses(ClassRegistry::global());  // cloning makes components by class name
    GameObject* t = box("Crate", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    // The box was built as a live object, so marking it must also take its body out of the
    // simulation.
    world.markTemplate(*t);
    EXPECT_FALSE(t->get<Rigidbody2D>()->isSimulated());
    EXPECT_EQ(physics().overlapPoint({0, 0}), nullptr);
    // Placed away from the template at the origin, so the query can only find the clone.
    GameObject* c = world.instantiate(*t, Vec3{3, 0, 0});
    EXPECT_TRUE(c->get<Rigidbody2D>()->isSimulated());
    EXPECT_EQ(physics().overlapPoint({3, 0}), c->get<Collider2D>());
}

TEST(PhysicsGeometry, OutlinesBecomeConvexPiecesOfTheSameArea) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        // Both limits count. Too few pieces would lose the shape, and too many would waste
        // fixtures.
        size_t minPieces, maxPieces;
    };
    std::vector<Vec2> circle;
    // Corners 18 degrees apart on a unit circle. A piece with 8 corners covers 6 triangles and the
    // outline has 18, so 3 pieces is the least possible.
    for (int i = 0; i < 20; ++i) circle.push_back({std::cos(i * kPi / 10), std::sin(i * kPi / 10)});
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        {"clockwise L", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2, 2},
        {"twenty corners", circle, 3, 3},
        // A deep ground with two shoulders and a hump: a handful of pieces, not a dozen slivers.
        {"ground with a hump",
         {{-16.5f, -30},
          {-16.5f, -2.2f},
          {-14.5f, -0.6f},
          {-12.5f, 0},
          {-6, 0},
          {-4, 0.7f},
          {-1.5f, 1.4f},
          {1.5f, 1.4f},
          {4, 0.7f},
          {6, 0},
          {12.5f, 0},
          {14.5f, -0.6f},
          {16.5f, -2.2f},
          {16.5f, -30}},
         2,
         5},
    };
    for (const Case& c : cases) {
        auto pieces = geom::convexPieces(c.outline);
        EXPECT_GE(pieces.size(), c.minPieces) << c.name;
        EXPECT_LE(pieces.size(), c.maxPieces) << c.name;
        float area = 0;
        for (auto& p : pieces) {
            EXPECT_LE(p.size(), 8u) << c.name;
            EXPECT_TRUE(geom::isConvex(p)) << c.name;
            // The sum is signed, so a piece wound the other way would subtract its area and fail
            // the check below.
            area += geom::signedArea(p);
        }
        // The L is listed clockwise and has a negative signed area, hence the absolute value.
        float expected = std::fabs(geom::signedArea(c.outline));
        // The second term grows with the area, because float error does too. For the ground, near
        // 1,000 square metres, it adds about 0.001.
        EXPECT_NEAR(area, expected, 1e-4f + 1e-6f * expected) << c.name;
    }
    EXPECT_TRUE(geom::convexPieces({{0, 0}, {1, 1}, {2, 2}}).empty());            // collinear
    EXPECT_TRUE(geom::convexPieces({{0, 0}, {0.001f, 0}, {0, 0.001f}}).empty());  // welded away
    // One corner that is not a number discards the whole outline.
    EXPECT_TRUE(geom::convexPieces({{0, 0}, {1, 0}, {NAN, 1}}).empty());
}

}  // namespace
}  // namespace rc::test
