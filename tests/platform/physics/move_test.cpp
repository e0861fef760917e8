// movePosition and moveRotation move by velocity within the next step: a dynamic hand drags the chain
// hanging from it, a kinematic platform lands exactly.
#include "physics_fixture.h"

namespace rc::test {
namespace {

class PhysicsMove : public PhysicsFixture {};

TEST_F(PhysicsMove, DynamicBodyArrivesAndDragsItsChain) {
    GameObject* hand = box("Hand", {0, 5}, {0.4f, 0.4f}, RigidbodyType2D::Dynamic);
    Rigidbody2D* rb = hand->get<Rigidbody2D>();
    rb->mass = 5;
    std::vector<Rigidbody2D*> links;
    Rigidbody2D* above = rb;
    for (int i = 0; i < 3; ++i) {
        GameObject* l =
            box("Link" + std::to_string(i), {0, 4.5f - 0.5f * i}, {0.1f, 0.5f}, RigidbodyType2D::Dynamic);
        auto* h = l->add<HingeJoint2D>();
        h->connectedBody = above;
        h->anchor = {0, 0.25f};
        h->onFieldsChanged();
        above = l->get<Rigidbody2D>();
        above->mass = 0.2f;
        links.push_back(above);
    }
    // Sweep right at 2 m/s for a second, then hold.
    Vec2 target{0, 5};
    float worst = 0, maxSpeed = 0;
    for (int i = 0; i < 50; ++i) {
        target.x += 0.04f;
        rb->movePosition(target);
        step();
        worst = std::max(worst, Vec2::distance(rb->position(), target));
        maxSpeed = std::max(maxSpeed, rb->velocity.length());
    }
    EXPECT_LT(worst, 0.01f);    // arrives step by step, chain and gravity notwithstanding
    EXPECT_LT(maxSpeed, 2.5f);  // by velocity: no teleport jump
    EXPECT_GT(maxSpeed, 1.5f);
    for (int i = 0; i < 100; ++i) {
        rb->movePosition(target);
        step();
    }
    EXPECT_LT(Vec2::distance(rb->position(), target), 0.01f);
    // The chain came along (still swinging a little), its pins together.
    EXPECT_GT(links.back()->position().x, 1.4f);
    for (size_t i = 0; i < links.size(); ++i) {
        auto* h = links[i]->gameObject().get<HingeJoint2D>();
        Rigidbody2D* up = i == 0 ? rb : links[i - 1];
        Vec2 mine = links[i]->transform().transformPoint({0, 0.25f, 0}).xy();
        Vec2 theirs = up->transform().transformPoint(Vec3(h->connectedAnchor)).xy();
        EXPECT_LT(Vec2::distance(mine, theirs), 0.02f) << i;
    }
}

TEST_F(PhysicsMove, KinematicBodyLandsExactlyAndKeepsItsVelocity) {
    GameObject* plat = box("Platform", {0, 0}, {2, 0.2f}, RigidbodyType2D::Kinematic);
    Rigidbody2D* rb = plat->get<Rigidbody2D>();
    GameObject* rider = box("Rider", {0, 0.35f}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    step(20);
    rb->movePosition({0.7f, 0.3f});
    rb->moveRotation(10);
    step();
    EXPECT_EQ(rb->position(), (Vec2{0.7f, 0.3f}));
    EXPECT_NEAR(rb->rotation(), 10.0f, 1e-4f);
    EXPECT_EQ(plat->transform().position().xy(), (Vec2{0.7f, 0.3f}));
    EXPECT_EQ(rb->velocity, Vec2{});
    EXPECT_EQ(rb->angularVelocity, 0.0f);
    // The rider was carried up: it was pushed, not left inside.
    EXPECT_GT(rider->transform().position().y, 0.55f);
}

TEST_F(PhysicsMove, MoveRotationTakesTheShortWayRound) {
    GameObject* o = box("Spinner", {0, 0}, {1, 0.2f}, RigidbodyType2D::Kinematic);
    Rigidbody2D* rb = o->get<Rigidbody2D>();
    rb->moveRotation(350);  // -10 from 0, not +350
    step();
    EXPECT_NEAR(rb->rotation(), -10.0f, 1e-3f);
    EXPECT_NEAR(o->transform().rotation(), 350.0f, 1e-3f);
}

}  // namespace
}  // namespace rc::test
