// Colliders follow the object's world scale, rebuilt when it changes at run time.
#include "physics_fixture.h"

namespace rc::test {
namespace {

class PhysicsScale : public PhysicsFixture {};

// The blade's box is centred 0.5 above a body at y = 2, so it spans 2 to 3 at first. Stretched to
// a height of 5 about its centre at 2.5 it spans 0 to 5, which is why the point at 4.9 must now
// hit.
TEST_F(PhysicsScale, BladeStretchedFiveTimesItsHeight) {
    GameObject* weapon = object("Weapon", {0, 2});
    Rigidbody2D* rb = body(weapon, RigidbodyType2D::Dynamic, 0);
    rb->useAutoMass = true;
    GameObject* blade = object("Blade", {0, 0.5f}, 0, weapon);
    auto* c = boxCollider(blade, {0.1f, 1.0f});
    step();
    // Kept as the baseline for a ratio: the area goes from 0.1 to 0.5, so the automatic mass must
    // follow by a factor of five.
    float mass = rb->mass;
    Bounds2D b = c->bounds();
    EXPECT_NEAR(b.size().y, 1.0f, 1e-4f);

    // Only the child's transform changes and no collider field is touched, so the next step has to
    // notice the new scale without a call to onFieldsChanged().
    blade->transform().setLocalScale({1, 5, 1});
    step();
    b = c->bounds();
    EXPECT_NEAR(b.size().x, 0.1f, 1e-4f);
    EXPECT_NEAR(b.size().y, 5.0f, 1e-4f);
    EXPECT_NEAR(b.center().y, 2.0f + 0.5f, 1e-4f);  // the blade's own centre; scale is about its origin
    EXPECT_NEAR(rb->mass, mass * 5, 1e-4f);         // density times the new area
    EXPECT_EQ(physics().overlapPoint({0, 4.9f}), c);
}

TEST_F(PhysicsScale, CircleAndCapsuleKeepRoundEnds) {
    GameObject* o = object("Limb", {0, 0});
    auto* circle = o->add<CircleCollider2D>();
    circle->radius = 0.5f;
    GameObject* arm = object("Arm", {5, 0});
    auto* capsule = arm->add<CapsuleCollider2D>();
    capsule->size = {0.2f, 1.0f};
    capsule->onFieldsChanged();
    o->transform().setLocalScale({1, 2, 1});
    arm->transform().setLocalScale({1, 3, 1});
    step();
    // The scale is (1, 2), so the radius becomes 0.5 * 2 = 1 and the bounds are 2 wide on both
    // axes. Scaling each axis by itself would give an ellipse.
    EXPECT_NEAR(circle->bounds().size().x, 2.0f, 1e-4f);  // radius follows the larger axis
    EXPECT_NEAR(circle->bounds().size().y, 2.0f, 1e-4f);
    // Width follows x and length follows y: 0.2 * 1 and 1.0 * 3.
    EXPECT_NEAR(capsule->bounds().size().x, 0.2f, 1e-4f);  // longer, not fatter
    EXPECT_NEAR(capsule->bounds().size().y, 3.0f, 1e-4f);
}

TEST_F(PhysicsScale, MirroredObjectMirrorsItsShape) {
    GameObject* o = object("Flag", {0, 0});
    auto* poly = o->add<PolygonCollider2D>();
    poly->points = {{0, 0}, {2, 0}, {0, 1}};
    poly->onFieldsChanged();
    EXPECT_NEAR(poly->bounds().min.x, 0.0f, 1e-5f);
    // A negative x scale also reverses the winding of the points, here from counter-clockwise to
    // clockwise, so a mirrored outline must still come out as a valid solid shape.
    o->transform().setLocalScale({-1, 1, 1});
    step();
    Bounds2D b = poly->bounds();
    EXPECT_NEAR(b.min.x, -2.0f, 1e-5f);
    EXPECT_NEAR(b.max.x, 0.0f, 1e-5f);
    // This point and the next are mirror images. The second lay inside the triangle before the
    // flip, so a stale shape would fail both checks.
    EXPECT_EQ(physics().overlapPoint({-0.5f, 0.2f}), poly);
    EXPECT_EQ(physics().overlapPoint({0.5f, 0.2f}), nullptr);
}

// A fighter grown by 1.3 while standing: its parts grow, stay pinned together and keep touching the
// ground without a spurious exit and enter.
TEST_F(PhysicsScale, GrowingFighterStaysJointedAndGrounded) {
    GameObject* g = ground(0);
    GameObject* fighter = object("Fighter", {0, 0});
    GameObject* torso = object("Torso", {0, 1.0f}, 0, fighter);
    body(torso);
    boxCollider(torso, {0.4f, 1.0f});
    GameObject* head = object("Head", {0, 1.75f}, 0, fighter);
    body(head);
    head->add<CircleCollider2D>()->radius = 0.25f;
    auto* neck = head->add<HingeJoint2D>();
    neck->connectedBody = torso->get<Rigidbody2D>();
    // In the head's own space: 1.75 - 0.25 = 1.5, the top edge of the torso, whose box reaches
    // from 0.5 to 1.5 before it drops to the ground.
    neck->anchor = {0, -0.25f};
    neck->onFieldsChanged();
    // Upright, the torso's bounds are exactly its box, so their height can be compared with 1.3
    // below.
    torso->get<Rigidbody2D>()->constraints = RigidbodyConstraints2D::FreezeRotation;
    listen(g);
    step(60);
    ASSERT_EQ(count(reports, "Ground:enter:Torso"), 1);

    // The root has no body of its own. The scale reaches the torso and head through their parent,
    // and the hinge's anchors have to grow with them.
    fighter->transform().setLocalScale({1.3f, 1.3f, 1});
    step(60);
    EXPECT_NEAR(torso->get<Collider2D>()->bounds().size().y, 1.3f, 1e-3f);
    EXPECT_NEAR(head->get<Collider2D>()->bounds().size().x, 0.65f, 1e-3f);
    // Each end of the pin is taken to world space through its own object's scaled transform. If
    // the joint had kept its old anchors, the two points would drift apart.
    Vec2 pinHead = head->transform().transformPoint({0, -0.25f, 0}).xy();
    Vec2 pinTorso = torso->transform().transformPoint(Vec3(neck->connectedAnchor)).xy();
    EXPECT_LT(Vec2::distance(pinHead, pinTorso), 0.02f);
    EXPECT_NEAR(torso->get<Collider2D>()->bounds().min.y, 0.0f, 0.02f);  // stands on the ground
    // The reports are not cleared after the landing, so a count of one enter covers both the
    // landing and the growth.
    EXPECT_EQ(count(reports, "Ground:exit:Torso"), 0);
    EXPECT_EQ(count(reports, "Ground:enter:Torso"), 1);
}

}  // namespace
}  // namespace rc::test
