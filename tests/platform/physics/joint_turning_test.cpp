// The joint correction turns bodies when no straight move frees a group, and never shifts a group
// into a piece further off than the broad phase had paired its bodies with.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/joint_turning.h"

namespace rc::test {
namespace {

// A heavy trunk standing on the floor with a slab on its head, and a light bar hinged to its side
// lying flat on the floor 0.4 m below its hinge, its far end under a ledge: the trunk can go neither
// down nor up and the bar not up, so no straight move closes the joint; a turn of the bar about its
// far end does. Built in Box2D alone, placed and never stepped, so that only the turn acts.
class WedgedBar : public ::testing::Test {
  protected:
    WedgedBar() {
        fixed({0, -0.5f}, {20, 0.5f});      // floor, top at 0
        fixed({0, 1.5f}, {0.25f, 0.5f});    // slab on the trunk's head
        fixed({2.7f, 0.7f}, {0.5f, 0.5f});  // ledge, its bottom on the bar's tip
        trunk = moving({0, 0.5f}, {0.25f, 0.5f}, 40);
        bar = moving({1.25f, 0.1f}, {1, 0.1f}, 1.5f);
        b2RevoluteJointDef def;
        def.bodyA = trunk;
        def.bodyB = bar;
        def.localAnchorA = {0.25f, 0};
        def.localAnchorB = {-1, 0};
        links.joints.push_back(world.CreateJoint(&def));
        links.bodies = {trunk, bar};
        links.slots = {{0, 1}};
        links.localA = {def.localAnchorA};
        links.localB = {def.localAnchorB};
    }
    void fixed(b2Vec2 at, b2Vec2 half) { shape(world.CreateBody(ptr(def(b2_staticBody, at))), half, 0); }
    b2Body* moving(b2Vec2 at, b2Vec2 half, float mass) {
        b2Body* b = world.CreateBody(ptr(def(b2_dynamicBody, at)));
        shape(b, half, mass / (4 * half.x * half.y));
        return b;
    }
    static b2BodyDef def(b2BodyType type, b2Vec2 at) {
        b2BodyDef d;
        d.type = type;
        d.position = at;
        return d;
    }
    static const b2BodyDef* ptr(const b2BodyDef& d) { return &d; }
    static void shape(b2Body* b, b2Vec2 half, float density) {
        b2PolygonShape box;
        box.SetAsBox(half.x, half.y);
        b->CreateFixture(&box, density);
    }
    // Applies the correction's moves and turns.
    void correct() {
        std::vector<b2Vec2> moved(2, b2Vec2_zero);
        std::vector<float> turned(2, 0);
        turnWedgedGroups(world, links, PhysicsWorld::kJointSlack, moved, turned);
        for (size_t i = 0; i < 2; ++i)
            links.bodies[i]->SetTransform(links.bodies[i]->GetPosition() + moved[i],
                                          links.bodies[i]->GetAngle() + turned[i]);
    }
    float gap() { return (links.joints[0]->GetAnchorA() - links.joints[0]->GetAnchorB()).Length(); }
    // The bar's lowest and highest corner.
    std::pair<float, float> barSpan() {
        float low = INFINITY, high = -INFINITY;
        for (b2Vec2 c : {b2Vec2(-1, -0.1f), b2Vec2(-1, 0.1f), b2Vec2(1, -0.1f), b2Vec2(1, 0.1f)}) {
            float y = bar->GetWorldPoint(c).y;
            low = std::min(low, y), high = std::max(high, y);
        }
        return {low, high};
    }

    b2World world{b2Vec2(0, -10)};
    b2Body* trunk;
    b2Body* bar;
    JointLinks links;
};

TEST_F(WedgedBar, TurnsBackToItsHinge) {
    ASSERT_GT(gap(), 0.35f);
    correct();
    EXPECT_LE(gap(), PhysicsWorld::kJointSlack);
    auto [low, high] = barSpan();
    EXPECT_GE(low, -2 * b2_linearSlop) << "into the floor";
    EXPECT_GT(high - low, 0.3f) << "the bar did not turn";
    EXPECT_LE(bar->GetWorldPoint({1, 0.1f}).y, 0.2f + 2 * b2_linearSlop) << "into the ledge";
    EXPECT_NEAR(trunk->GetPosition().y, 0.5f, 2 * b2_linearSlop) << "the trunk went into the floor or slab";
}

// The same bar with the ledge reaching over its whole far half: no turn frees it either, and the
// correction leaves both bodies where they were rather than push one into a piece.
TEST_F(WedgedBar, StaysPutWhenNoTurnFreesIt) {
    fixed({1.75f, 0.7f}, {0.5f, 0.5f});
    const b2Vec2 trunkAt = trunk->GetPosition(), barAt = bar->GetPosition();
    const float barAngle = bar->GetAngle();
    correct();
    EXPECT_EQ(trunk->GetPosition(), trunkAt);
    EXPECT_EQ(bar->GetPosition(), barAt);
    EXPECT_EQ(bar->GetAngle(), barAngle);
}

// The trunk's own fixture, in a fighter's pieces: a group shifted as one toward a floor 0.5 m under
// its feet (the bar held 1 m below its hinge, a blade stuck in a post) stops on that floor, further
// off than any pair the broad phase had made for the trunk.
class JointShift : public PhysicsFixture {};

TEST_F(JointShift, NoShiftCarriesABodyIntoAPieceItWasNotNear) {
    ground(-0.5f);
    GameObject* trunk = box("Trunk", {0, 0.5f}, {0.5f, 1}, RigidbodyType2D::Dynamic, 0);
    trunk->get<Rigidbody2D>()->mass = 40;
    trunk->get<Rigidbody2D>()->onFieldsChanged();
    GameObject* bar = box("Bar", {1.25f, 0.5f}, {2, 0.2f}, RigidbodyType2D::Dynamic, 0);
    auto* h = bar->add<HingeJoint2D>();
    h->connectedBody = trunk->get<Rigidbody2D>();
    h->autoConfigureConnectedAnchor = false;
    h->anchor = {-1, 0};
    h->connectedAnchor = {0.25f, 0};
    h->onFieldsChanged();
    step(10);
    bar->get<Rigidbody2D>()->constraints = RigidbodyConstraints2D::FreezeAll;
    bar->get<Rigidbody2D>()->onFieldsChanged();
    bar->transform().setPosition(bar->transform().position() + Vec3{0, -1, 0});
    step(1);
    EXPECT_GE(trunk->transform().position().y - 0.5f, -0.5f - 2 * b2_linearSlop) << "into the floor";
}

}  // namespace
}  // namespace rc::test
