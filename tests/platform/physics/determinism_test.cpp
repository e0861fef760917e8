// Same seed, same inputs: two jointed ragdolls fighting for 1,000 steps end in the same poses, bit for
// bit, run after run.
#include "physics_fixture.h"
#include "ragdoll.h"

namespace rc::test {
namespace {

// Every pin of both figures still holds (the figures touched, tumbled and kept their joints).
void expectIntact(const Ragdoll& r) {
    for (HingeJoint2D* h : r.hinges) {
        ASSERT_TRUE(h->isCreated());
        Vec2 mine = h->transform().transformPoint(Vec3(h->anchor)).xy();
        Vec2 theirs = h->connectedBody->transform().transformPoint(Vec3(h->connectedAnchor)).xy();
        EXPECT_LT(Vec2::distance(mine, theirs), 0.05f) << h->gameObject().path();
    }
}

uint64_t fight(uint64_t seed) {
    World world{seed};
    world.log().setEcho(false);
    Project p;
    p.collides[8] &= ~(1u << 8);  // a ragdoll's own parts pass through each other
    p.collides[9] &= ~(1u << 9);
    world.setProject(p);
    GameObject* g = world.createObject("Ground");
    g->transform().setPosition({0, -0.5f, 0});
    g->add<BoxCollider2D>()->size = {20, 1};
    g->get<BoxCollider2D>()->onFieldsChanged();
    Ragdoll left = buildRagdoll(world, "Left", {-0.6f, 0.05f}, 8);
    Ragdoll right = buildRagdoll(world, "Right", {0.6f, 0.05f}, 9);
    for (int i = 0; i < 1000; ++i) {
        if (i % 40 == 0) {  // the sticks: a shove at a random part, from the seeded source
            Rigidbody2D* a = left.bodies[static_cast<size_t>(world.random().range(0, 10))];
            Rigidbody2D* b = right.bodies[static_cast<size_t>(world.random().range(0, 10))];
            a->addForce({world.random().range(2.0f, 8.0f), world.random().range(-2.0f, 6.0f)},
                        ForceMode::Impulse);
            b->addForce({-world.random().range(2.0f, 8.0f), world.random().range(-2.0f, 6.0f)},
                        ForceMode::Impulse);
        }
        world.step();
    }
    expectIntact(left);
    expectIntact(right);
    EXPECT_GT(world.find("Left/Torso")->transform().position().y, 0.0f);  // on the ground, not through it
    return poseHash(world);
}

TEST(PhysicsDeterminism, RagdollFightHashesTheSameRunToRun) {
    uint64_t first = fight(42);
    EXPECT_EQ(fight(42), first);
    EXPECT_NE(fight(43), first);  // the hash does see the fight
}

}  // namespace
}  // namespace rc::test
