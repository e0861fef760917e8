/*
 * Checks the arithmetic that other code builds on: poses through a parent chain, random ranges,
 * rounding and angles. The transform tests set values in world or local space and read them back
 * in the other, so both directions of the conversion are covered. Most comparisons allow a small
 * tolerance, because rotations go through sine and cosine.
 */
#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "support/fixture.h"

namespace rc::test {
namespace {

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public WorldTest {};

TEST_F(TransformTest, ChildFollowsParentPositionRotationAndScale) {
    GameObject* p = world->createObject("P");
    GameObject* c = world->createObject("C", p);
    p->transform().setPosition({2, 1, 0});
    p->transform().setRotation(90);
    p->transform().setLocalScale({2, 2, 1});
    c->transform().setLocalPosition({1, 0, 0});
    c->transform().setLocalRotation(10);
    // Scale applies first, then rotation, then position: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves by (2, 1) to (2, 3).
    expectNear(c->transform().position(), {2, 3, 0});
    EXPECT_NEAR(c->transform().rotation(), 100, 1e-4f);
    expectNear(c->transform().lossyScale(), {2, 2, 1});
    c->transform().setPosition({0, 0, 0});
    // The same path backwards: (0, 0) minus (2, 1) is (-2, -1), turned back by 90 degrees it is
    // (-1, 2), and halved it is (-0.5, 1).
    expectNear(c->transform().localPosition(), {-0.5f, 1, 0});
    // The distance is not multiplied by the inherited scale of 2, so the child ends up one unit
    // from the origin.
    c->transform().translate({1, 0, 0}, Space::Self);  // own x axis points at 100 degrees
    expectNear(c->transform().position(), {std::cos(100 * kDeg2Rad), std::sin(100 * kDeg2Rad), 0});
    c->transform().translate({1, 0, 0}, Space::World);
    expectNear(c->transform().position(), {1 + std::cos(100 * kDeg2Rad), std::sin(100 * kDeg2Rad), 0});
}

TEST_F(TransformTest, MirroredParentFlipsChildRotationAndReparentingKeepsWorldPose) {
    GameObject* p = world->createObject("P");
    GameObject* c = world->createObject("C", p);
    p->transform().setLocalScale({-1, 1, 1});
    c->transform().setLocalPosition({1, 0, 0});
    c->transform().setLocalRotation(30);
    expectNear(c->transform().position(), {-1, 0, 0});
    // The mirror reverses the sense of turning, so a local 30 degrees becomes -30 in the world,
    // reported as 330. Setting a world rotation has to undo the same flip.
    EXPECT_NEAR(c->transform().rotation(), 330, 1e-4f);
    c->transform().setRotation(10);
    EXPECT_NEAR(c->transform().rotation(), 10, 1e-4f);

    GameObject* q = world->createObject("Q");
    q->transform().setPosition({5, 5, 0});
    q->transform().setRotation(45);
    Vec3 before = c->transform().position();
    // Q is both moved and turned, so keeping the old local values would visibly shift the child.
    // They have to be recomputed against the new parent.
    c->setParent(q);
    expectNear(c->transform().position(), before);
    EXPECT_NEAR(c->transform().rotation(), 10, 1e-3f);
    uint32_t v = c->transform().version();
    q->transform().translate({1, 0, 0}, Space::World);
    EXPECT_NE(c->transform().version(), v) << "moving a parent counts as moving the child";
}

TEST(RandomTest, WholeNumbersExcludeTheTopRealsIncludeBothEnds) {
    // A fixed seed makes the draws the same on every run, so the check that both 0 and 2 turn up
    // cannot fail by chance.
    Random r(3);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        float f = r.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        sawLow |= v == 0;
        sawHigh |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range returns its lower bound, although the top is otherwise excluded.
    EXPECT_EQ(r.range(5, 5), 5);
    Random a(9), b(9);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.next(), b.next());
}

TEST(MathTest, RoundingGoesHalfToEvenAndShortVectorsNormaliseToZero) {
    struct Case {
        float in;
        int out;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. Plain rounding away from zero
    // would turn 2.5 into 3.
    for (Case c : {Case{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}})
        EXPECT_EQ(mathf::roundToInt(c.in), c.out) << c.in;
    // A vector this short has no dependable direction, so the result is zero instead of a unit
    // vector.
    EXPECT_EQ(Vec2(0.000005f, 0).normalized(), Vec2(0, 0));
    EXPECT_EQ(Vec2(3, 0).normalized(), Vec2(1, 0));
    // The shorter way round counts: from 350 to 10 it is +20 across 360, not -340, and the sign
    // flips with the direction.
    EXPECT_NEAR(mathf::deltaAngle(350, 10), 20, 1e-4f);
    EXPECT_NEAR(mathf::deltaAngle(10, 350), -20, 1e-4f);
}

}  // namespace
}  // namespace rc::test
