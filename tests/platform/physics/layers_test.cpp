// The 32-layer collision matrix, including a layer change while two colliders touch.
#include "physics_fixture.h"

namespace rc::test {
namespace {

// Checks that the layer matrix decides which colliders touch, both from the start and after a
// layer change, and that point queries filter by their own mask. The constructor installs the
// matrix before a test creates objects, clearing the pair in both rows so that it reads the same
// from either side. Contact tests step the world and count the listeners' reports.
class PhysicsLayers : public PhysicsFixture {
  protected:
    static constexpr int kGhost = 20;  // does not collide with the default layer 0
    PhysicsLayers() {
        Project p;
        p.collides[kGhost] &= ~1u;
        p.collides[0] &= ~(1u << kGhost);
        world.setProject(p);
    }
};

TEST_F(PhysicsLayers, LayerChangeMidContactEndsItAtOnce) {
    GameObject* g = ground(0);
    GameObject* b = box("Box", {0, 0.5f}, {1, 1}, RigidbodyType2D::Dynamic);
    listen(b);
    listen(g);
    step(30);  // resting on the ground
    ASSERT_EQ(count(reports, "Box:enter:Ground"), 1);
    ASSERT_TRUE(b->get<Collider2D>()->isTouching(*g->get<Collider2D>()));
    float restingY = b->transform().position().y;

    // Drops the landing reports, so the counts below cover only what follows the layer change.
    reports.clear();
    b->setLayer(kGhost);
    step();
    // Ended within the next step, before the solver held the box up again.
    EXPECT_EQ(count(reports, "Box:exit:Ground"), 1);
    EXPECT_EQ(count(reports, "Ground:exit:Box"), 1);
    EXPECT_FALSE(b->get<Collider2D>()->isTouching(*g->get<Collider2D>()));
    step(30);
    EXPECT_LT(b->transform().position().y, restingY - 0.5f);  // falls through
    EXPECT_EQ(count(reports, "Box:enter:Ground"), 0);
}

TEST_F(PhysicsLayers, ChangingToAnotherCollidingLayerKeepsTheContact) {
    GameObject* g = ground(0);
    GameObject* b = box("Box", {0, 0.5f}, {1, 1}, RigidbodyType2D::Dynamic);
    listen(b);
    step(30);
    reports.clear();
    b->setLayer(5);
    step(30);
    // An empty list rules out an exit followed by a new enter: the contact was kept, not remade.
    EXPECT_TRUE(reports.empty());
    EXPECT_NEAR(b->transform().position().y, 0.5f, 0.02f);
    EXPECT_TRUE(b->get<Collider2D>()->isTouching(*g->get<Collider2D>()));
}

TEST_F(PhysicsLayers, ObjectsThatStartApartNeverMeetAcrossTheMatrix) {
    ground(0);
    GameObject* b = object("Ghost", {0, 2});
    // The layer is set before the body and collider exist, so the collider is never on the default
    // layer.
    b->setLayer(kGhost);
    body(b);
    boxCollider(b, {1, 1});
    listen(b);
    step(60);
    EXPECT_TRUE(reports.empty());
    // The ground reaches from y = -1 to 0, so a centre below -2 has passed right through it.
    EXPECT_LT(b->transform().position().y, -2.0f);
}

TEST_F(PhysicsLayers, OverlapPointHonoursTheMask) {
    GameObject* low = box("Low", {0, 0}, {2, 2});
    GameObject* high = box("High", {0, 0}, {1, 1});
    high->setLayer(7);
    EXPECT_EQ(physics().overlapPoint({0.2f, 0.2f}), low->get<Collider2D>());  // enabled first
    EXPECT_EQ(physics().overlapPoint({0.2f, 0.2f}, 1 << 7), high->get<Collider2D>());
    EXPECT_EQ(physics().overlapPointAll({0.2f, 0.2f}).size(), 2u);
    // The point is inside Low (half size 1) but outside High (half size 0.5), and the mask leaves
    // out Low's layer 0.
    EXPECT_EQ(physics().overlapPoint({0.8f, 0.8f}, 1 << 7), nullptr);
    EXPECT_EQ(physics().overlapPoint({5, 5}), nullptr);
}

}  // namespace
}  // namespace rc::test
