// Frozen axes hold exactly, bit for bit, while an off-centre impulse, the ground, a heavy ball and a
// swinging jointed weight all push on the body.
#include "physics_fixture.h"

namespace rc::test {
namespace {

class FrozenAxes : public PhysicsFixture, public ::testing::WithParamInterface<int> {};

TEST_P(FrozenAxes, FrozenAxesKeepTheirStartValueExactly) {
    const int bits = GetParam();
    ground(0);
    GameObject* o = object("Frozen", {0.3f, 0.9f}, 30);
    Rigidbody2D* rb = body(o);
    boxCollider(o, {0.8f, 0.8f});
    rb->constraints = bits;
    rb->onFieldsChanged();
    // A weight on a hinge to one side swings and tugs at the body.
    GameObject* w = box("Weight", {1.4f, 1.3f}, {0.3f, 0.3f}, RigidbodyType2D::Dynamic);
    auto* hinge = w->add<HingeJoint2D>();
    hinge->connectedBody = rb;
    hinge->anchor = {-0.9f, 0};
    hinge->onFieldsChanged();
    w->get<Rigidbody2D>()->mass = 3;
    // A heavy ball thrown down across it.
    GameObject* ball = object("Ball", {-1.0f, 3.0f});
    Rigidbody2D* ballBody = body(ball);
    ball->add<CircleCollider2D>()->radius = 0.3f;
    ballBody->mass = 5;
    ballBody->velocity = {4, -6};

    const Vec2 startPos = rb->position();
    const float startRot = rb->rotation();
    const Vec3 startTf = o->transform().position();
    const float startTfRot = o->transform().rotation();
    rb->addForceAtPosition({4, 6}, startPos + Vec2{0.4f, 0.4f}, ForceMode::Impulse);

    step(200);

    bool fx = bits & RigidbodyConstraints2D::FreezePositionX;
    bool fy = bits & RigidbodyConstraints2D::FreezePositionY;
    bool fr = bits & RigidbodyConstraints2D::FreezeRotation;
    Vec2 pos = rb->position();
    Vec3 tf = o->transform().position();
    if (fx) {
        EXPECT_EQ(pos.x, startPos.x);
        EXPECT_EQ(tf.x, startTf.x);
        EXPECT_EQ(rb->velocity.x, 0.0f);
    } else {
        EXPECT_NE(pos.x, startPos.x);
    }
    if (fy) {
        EXPECT_EQ(pos.y, startPos.y);
        EXPECT_EQ(tf.y, startTf.y);
        EXPECT_EQ(rb->velocity.y, 0.0f);
    } else {
        EXPECT_NE(pos.y, startPos.y);
    }
    if (fr) {
        EXPECT_EQ(rb->rotation(), startRot);
        EXPECT_EQ(o->transform().rotation(), startTfRot);
        EXPECT_EQ(rb->angularVelocity, 0.0f);
    } else {
        EXPECT_NE(rb->rotation(), startRot);
    }
    // The weight stayed on its pin whatever was frozen: the joint still works against the held body.
    EXPECT_LT(Vec2::distance(w->transform().transformPoint({-0.9f, 0, 0}).xy(),
                             o->transform().transformPoint(Vec3(hinge->connectedAnchor)).xy()),
              0.05f);
}

INSTANTIATE_TEST_SUITE_P(PhysicsFreeze, FrozenAxes, ::testing::Range(1, 8),
                         [](const auto& info) { return "bits" + std::to_string(info.param); });

TEST(PhysicsFreezeRuntime, FreezingLaterHoldsTheValueAtThatMoment) {
    World world;
    world.log().setEcho(false);
    GameObject* o = world.createObject("Falling");
    o->transform().setPosition({0, 5, 0});
    auto* rb = o->add<Rigidbody2D>();
    o->add<BoxCollider2D>();
    for (int i = 0; i < 10; ++i) world.step();
    float y = rb->position().y;
    EXPECT_LT(y, 5.0f);
    rb->constraints = RigidbodyConstraints2D::FreezePositionY;  // a plain field write, as game code does
    for (int i = 0; i < 50; ++i) world.step();
    EXPECT_EQ(rb->position().y, y);
    EXPECT_EQ(rb->velocity.y, 0.0f);
}

}  // namespace
}  // namespace rc::test
