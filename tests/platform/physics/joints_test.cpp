// Hinge limits, motor, angle and run-time anchor change; distance (rod and rope) and fixed joints;
// enabling and disabling joints.
#include <string>
#include <utility>
#include <vector>

#include "physics_fixture.h"

namespace rc::test {
namespace {

class PhysicsJoints : public PhysicsFixture {
  protected:
    // A bar hanging from a static pivot body at the origin, hinged at its top end.
    HingeJoint2D* pendulum(float startDeg = 0) {
        pivot = box("Pivot", {0, 0}, {0.1f, 0.1f}, RigidbodyType2D::Static);
        GameObject* bar = object("Bar", {0, 0}, startDeg);
        Rigidbody2D* rb = body(bar);
        rb->angularDrag = 0;
        auto* c = bar->add<BoxCollider2D>();
        c->size = {0.1f, 1.0f};
        c->offset = {0, -0.5f};
        c->onFieldsChanged();
        bar->setLayer(1);
        Project p;
        p.collides[1] &= ~1u;
        p.collides[0] &= ~2u;
        world.setProject(p);
        auto* h = bar->add<HingeJoint2D>();
        h->connectedBody = pivot->get<Rigidbody2D>();
        return h;
    }
    GameObject* pivot = nullptr;
};

TEST_F(PhysicsJoints, HingeLimitsHoldTheSwing) {
    HingeJoint2D* h = pendulum(60);  // starts out at 60 degrees, released
    h->useLimits = true;
    h->limits = {-20, 30};
    h->onFieldsChanged();
    // Reference is the pose when made: the joint reads zero at 60 degrees.
    EXPECT_NEAR(h->jointAngle(), 0.0f, 1e-4f);
    EXPECT_NEAR(h->referenceAngle(), 60.0f, 1e-3f);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 200; ++i) {
        step();
        lo = std::min(lo, h->jointAngle());
        hi = std::max(hi, h->jointAngle());
    }
    EXPECT_GE(lo, -21.0f);
    EXPECT_LE(hi, 1.0f);  // falling back towards hanging straight is the negative direction
    EXPECT_LT(lo, -19.0f);

    // Limits changed at run time.
    h->limits = {-5, 5};
    step(100);
    EXPECT_GE(h->jointAngle(), -7.5f);  // Box2D lets a loaded limit give by its 2 degree slop
}

TEST_F(PhysicsJoints, HingeMotorTurnsAtItsSpeed) {
    HingeJoint2D* h = pendulum();
    world.setProject([] {
        Project p = {};
        p.gravity = {0, 0};
        return p;
    }());
    h->useMotor = true;
    h->motor = {90, 1000};
    h->onFieldsChanged();
    step(10);
    EXPECT_NEAR(h->jointSpeed(), 90.0f, 0.5f);
    float a = h->jointAngle();
    step(50);  // one second
    EXPECT_NEAR(h->jointAngle() - a, 90.0f, 1.0f);
    Rigidbody2D* bar = h->attachedRigidbody();
    EXPECT_NEAR(bar->angularVelocity, 90.0f, 0.5f);
    EXPECT_NEAR(mathf::deltaAngle(bar->gameObject().transform().rotation(), h->jointAngle()), 0.0f, 0.1f);

    h->motor.motorSpeed = -45;  // plain field write
    step(10);
    EXPECT_NEAR(h->jointSpeed(), -45.0f, 0.5f);
}

// The pin moves to the bar's middle: the joint is made again around the pose it is in, so nothing
// jumps, the angle starts from zero, and the bar now turns about its middle.
TEST_F(PhysicsJoints, HingeAnchorChangeAtRunTime) {
    HingeJoint2D* h = pendulum(0);
    h->useMotor = true;
    h->motor = {60, 1000};
    h->onFieldsChanged();
    world.setProject([] {
        Project p;
        p.gravity = {0, 0};
        return p;
    }());
    step(25);  // turned about 25 degrees around the top
    Rigidbody2D* bar = h->attachedRigidbody();
    Vec2 middleBefore = bar->gameObject().transform().transformPoint({0, -0.5f, 0}).xy();
    float turned = h->jointAngle();
    EXPECT_GT(turned, 20.0f);

    h->anchor = {0, -0.5f};
    step();
    EXPECT_LT(std::fabs(h->jointAngle()), 1.5f);  // fresh reference
    EXPECT_NEAR(h->referenceAngle(), turned, 2.0f);
    Vec2 middleAfter = bar->gameObject().transform().transformPoint({0, -0.5f, 0}).xy();
    EXPECT_LT(Vec2::distance(middleBefore, middleAfter), 0.01f);  // no jump
    step(25);
    // Turning about its middle now: the middle stays, the top end swings.
    EXPECT_LT(Vec2::distance(middleAfter, bar->gameObject().transform().transformPoint({0, -0.5f, 0}).xy()),
              0.01f);
    EXPECT_GT(h->jointAngle(), 20.0f);
}

TEST_F(PhysicsJoints, DisablingTheComponentDropsTheJoint) {
    HingeJoint2D* h = pendulum(0);
    step(5);
    EXPECT_TRUE(h->isCreated());
    h->setEnabled(false);
    EXPECT_FALSE(h->isCreated());
    step(30);
    EXPECT_LT(h->attachedRigidbody()->position().y, -0.5f);  // free fall
    h->setEnabled(true);
    EXPECT_TRUE(h->isCreated());
}

TEST_F(PhysicsJoints, RopeOnlyPullsRodHoldsBothWays) {
    auto pair = [&](const std::string& name, float x, bool rope) {
        GameObject* top = box(name + "Top", {x, 0}, {0.2f, 0.2f}, RigidbodyType2D::Static);
        GameObject* weight = box(name + "Weight", {x, -1}, {0.2f, 0.2f}, RigidbodyType2D::Dynamic, 0);
        auto* d = weight->add<DistanceJoint2D>();
        d->connectedBody = top->get<Rigidbody2D>();
        d->maxDistanceOnly = rope;
        d->onFieldsChanged();
        return weight->get<Rigidbody2D>();
    };
    Rigidbody2D* rope = pair("Rope", 0, true);
    Rigidbody2D* rod = pair("Rod", 5, false);
    EXPECT_NEAR(rope->gameObject().get<DistanceJoint2D>()->distance, 1.0f, 1e-5f);  // from the pose
    rope->velocity = rod->velocity = {0, 2};                                        // towards the top
    step(10);
    EXPECT_GT(rope->position().y, -0.7f);  // slack rope: moved up freely
    EXPECT_NEAR(rod->position().y, -1.0f, 0.02f);
    rope->velocity = rod->velocity = {0, -4};
    step(20);
    EXPECT_NEAR(rope->gameObject().get<DistanceJoint2D>()->currentDistance(), 1.0f, 0.02f);
    EXPECT_NEAR(rod->gameObject().get<DistanceJoint2D>()->currentDistance(), 1.0f, 0.02f);

    rod->gameObject().get<DistanceJoint2D>()->distance = 2;  // at run time
    step(50);
    EXPECT_NEAR(rod->gameObject().get<DistanceJoint2D>()->currentDistance(), 2.0f, 0.02f);
}

TEST_F(PhysicsJoints, FixedJointKeepsTheRelativePose) {
    GameObject* a = box("A", {0, 2}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    GameObject* b = box("B", {0.8f, 2.3f}, {0.3f, 0.3f}, RigidbodyType2D::Dynamic);
    b->transform().setRotation(20);
    auto* f = b->add<FixedJoint2D>();
    f->connectedBody = a->get<Rigidbody2D>();
    f->onFieldsChanged();
    a->get<Rigidbody2D>()->addTorque(3, ForceMode::Impulse);
    step(40);
    float rel = mathf::deltaAngle(a->transform().rotation(), b->transform().rotation());
    EXPECT_NEAR(rel, 20.0f, 0.5f);
    Vec2 local = a->transform().inverseTransformPoint(b->transform().position()).xy();
    EXPECT_NEAR(local.x, 0.8f, 0.02f);
    EXPECT_NEAR(local.y, 0.3f, 0.02f);
    EXPECT_GT(std::fabs(a->transform().rotation() - 0.0f), 5.0f);  // it did turn, together
}

TEST_F(PhysicsJoints, JointToADestroyedBodyIsGone) {
    HingeJoint2D* h = pendulum(0);
    step(2);
    world.destroy(pivot);
    step(2);
    EXPECT_FALSE(h->isCreated());
    float y = h->attachedRigidbody()->position().y;
    step(20);
    EXPECT_LT(h->attachedRigidbody()->position().y, y - 0.3f);  // not pinned to the world either
}

// A limb knocked far off its hinge (a teleport here; a kinematic lift or a bouncy cap in a fight) is
// back within the joint slack after one step, and the body resting on the floor is not pushed into it
// to get there: the free limb makes up the difference.
TEST_F(PhysicsJoints, AJointPulledApartIsClosedAfterTheStepWithoutSinkingIntoTheFloor) {
    ground();
    GameObject* trunk = box("Trunk", {0, 0.25f}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    GameObject* arm = box("Arm", {0.5f, 0.25f}, {0.2f, 0.2f}, RigidbodyType2D::Dynamic);
    auto* h = arm->add<HingeJoint2D>();
    h->connectedBody = trunk->get<Rigidbody2D>();
    h->autoConfigureConnectedAnchor = false;
    h->anchor = {-0.25f, 0};
    h->connectedAnchor = {0.25f, 0};
    h->onFieldsChanged();
    step(20);
    auto gap = [&] {
        Vec3 a = arm->transform().transformPoint({h->anchor.x, h->anchor.y, 0});
        Vec3 t = trunk->transform().transformPoint({h->connectedAnchor.x, h->connectedAnchor.y, 0});
        return (a - t).xy().length();
    };
    ASSERT_LT(gap(), 0.01f);

    // Out to the right and a little down: the trunk's share of the correction points into the floor.
    arm->transform().setPosition({1.5f, 0.15f, 0});
    step(1);
    EXPECT_LE(gap(), PhysicsWorld::kJointSlack + 0.005f);
    EXPECT_GE(trunk->transform().position().y - 0.25f, -0.01f) << "the trunk was pressed into the floor";
}

// A light chain off a heavy body (an arm and a sword off a trunk) knocked far off at its free end: the
// correction has to travel along the whole chain, and does so within the step.
TEST_F(PhysicsJoints, ALightChainKnockedOffAtItsEndIsClosedAfterTheStep) {
    ground();
    GameObject* trunk = box("Trunk", {0, 0.5f}, {0.5f, 1}, RigidbodyType2D::Dynamic);
    trunk->get<Rigidbody2D>()->mass = 40;
    trunk->get<Rigidbody2D>()->onFieldsChanged();
    std::vector<std::pair<GameObject*, HingeJoint2D*>> chain;
    GameObject* previous = trunk;
    for (int i = 1; i <= 4; ++i) {
        GameObject* link =
            box("Link " + std::to_string(i), {0.5f * i, 0.9f}, {0.2f, 0.2f}, RigidbodyType2D::Dynamic, 0);
        link->get<Rigidbody2D>()->mass = 2;
        link->get<Rigidbody2D>()->onFieldsChanged();
        auto* h = link->add<HingeJoint2D>();
        h->connectedBody = previous->get<Rigidbody2D>();
        h->autoConfigureConnectedAnchor = false;
        h->anchor = {-0.25f, 0};
        h->connectedAnchor = previous == trunk ? Vec2{0.25f, 0.4f} : Vec2{0.25f, 0};
        h->onFieldsChanged();
        chain.emplace_back(link, h);
        previous = link;
    }
    auto gap = [&](size_t i) {
        auto [link, h] = chain[i];
        GameObject* other = i == 0 ? trunk : chain[i - 1].first;
        Vec3 a = link->transform().transformPoint({h->anchor.x, h->anchor.y, 0});
        Vec3 b = other->transform().transformPoint({h->connectedAnchor.x, h->connectedAnchor.y, 0});
        return (a - b).xy().length();
    };
    step(20);
    for (size_t i = 0; i < chain.size(); ++i) ASSERT_LT(gap(i), 0.01f) << "joint " << i;

    GameObject* end = chain.back().first;
    end->transform().setPosition(end->transform().position() + Vec3{1.2f, 0.4f, 0});
    step(1);
    for (size_t i = 0; i < chain.size(); ++i)
        EXPECT_LE(gap(i), PhysicsWorld::kJointSlack + 0.005f) << "joint " << i;
}

// A limb wedged between the floor and a slope, its joint pulling it into the corner: no move closes the
// gap, and the correction must not slide the limb up the slope pass after pass, further each time.
TEST_F(PhysicsJoints, ALimbWedgedInACornerIsNotWalkedOffByTheCorrection) {
    ground();
    GameObject* slope = object("Slope", {-0.304f, -0.354f}, -45);  // its top face meets the floor at x 0.05
    boxCollider(slope, {4, 1});
    GameObject* holder = object("Holder", {-3, 2});
    body(holder, RigidbodyType2D::Kinematic);
    GameObject* limb = box("Limb", {0.15f, 0.1f}, {0.2f, 0.2f}, RigidbodyType2D::Dynamic);
    auto* h = limb->add<HingeJoint2D>();
    h->connectedBody = holder->get<Rigidbody2D>();
    h->autoConfigureConnectedAnchor = false;
    h->anchor = {0, 0};
    h->connectedAnchor = {2.7f, -2.3f};  // at (-0.3, -0.3), inside the corner
    h->onFieldsChanged();
    const Vec2 start = limb->transform().position().xy();
    for (int i = 0; i < 5; ++i) {
        step(1);
        EXPECT_LT(Vec2::distance(limb->transform().position().xy(), start), 0.6f) << "step " << i;
    }
}

}  // namespace
}  // namespace rc::test
