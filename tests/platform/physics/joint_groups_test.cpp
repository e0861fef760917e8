// The joint correction moves a jointed group as one: the whole chain follows a body that cannot move,
// and no body of the group is pushed into ground it rests on or is about to touch.
#include <string>
#include <utility>
#include <vector>

#include "physics_fixture.h"

namespace rc::test {
namespace {

class JointGroups : public PhysicsFixture {
  protected:
    // A heavy trunk, standing on the floor or floating, and a chain of light links off its shoulder.
    void build(bool floor) {
        if (floor) ground();
        trunk = box("Trunk", {0, 0.5f}, {0.5f, 1}, RigidbodyType2D::Dynamic, floor ? 1 : 0);
        setMass(trunk, 40);
        GameObject* previous = trunk;
        for (int i = 1; i <= 4; ++i) {
            GameObject* link =
                box("Link " + std::to_string(i), {0.5f * i, 0.9f}, {0.2f, 0.2f}, RigidbodyType2D::Dynamic, 0);
            setMass(link, 2);
            auto* h = link->add<HingeJoint2D>();
            h->connectedBody = previous->get<Rigidbody2D>();
            h->autoConfigureConnectedAnchor = false;
            h->anchor = {-0.25f, 0};
            h->connectedAnchor = previous == trunk ? Vec2{0.25f, 0.4f} : Vec2{0.25f, 0};
            h->onFieldsChanged();
            chain.emplace_back(link, h);
            previous = link;
        }
        step(20);
        for (size_t i = 0; i < chain.size(); ++i) ASSERT_LT(gap(i), 0.01f) << "joint " << i;
    }
    void setMass(GameObject* o, float kg) {
        o->get<Rigidbody2D>()->mass = kg;
        o->get<Rigidbody2D>()->onFieldsChanged();
    }
    float gap(size_t i) {
        auto [link, h] = chain[i];
        GameObject* other = i == 0 ? trunk : chain[i - 1].first;
        Vec3 a = link->transform().transformPoint({h->anchor.x, h->anchor.y, 0});
        Vec3 b = other->transform().transformPoint({h->connectedAnchor.x, h->connectedAnchor.y, 0});
        return (a - b).xy().length();
    }
    GameObject* trunk = nullptr;
    std::vector<std::pair<GameObject*, HingeJoint2D*>> chain;
};

// The last link held in place (a blade stuck in a wall) and pulled a metre off. Pair by pair, the light
// links would take the whole gap between them and the trunk would follow by a twentieth of it per
// pass: the joints stayed open by decimetres after the step.
TEST_F(JointGroups, TheWholeChainFollowsALinkThatCannotMove) {
    build(false);
    GameObject* end = chain.back().first;
    end->get<Rigidbody2D>()->constraints = RigidbodyConstraints2D::FreezePosition;
    end->get<Rigidbody2D>()->onFieldsChanged();
    end->transform().setPosition(end->transform().position() + Vec3{1.0f, 0, 0});
    const Vec2 held = end->transform().position().xy();
    const float trunkX = trunk->transform().position().x;
    step(1);
    for (size_t i = 0; i < chain.size(); ++i)
        EXPECT_LE(gap(i), PhysicsWorld::kJointSlack + 0.005f) << "joint " << i;
    EXPECT_LT(Vec2::distance(end->transform().position().xy(), held), 1e-3f);
    EXPECT_GT(trunk->transform().position().x - trunkX, 0.8f) << "the trunk did not follow";
}

// The link left hanging just above a ledge, its joint pulled so that closing it would take it down
// through the ledge: the rest of the group comes up to it instead.
TEST_F(JointGroups, NoBodyIsPushedIntoGroundItIsAboutToTouch) {
    build(true);
    GameObject* end = chain.back().first;
    const Vec2 at = end->transform().position().xy();
    box("Ledge", {at.x + 0.3f, at.y - 0.6f}, {1, 1});  // top 0.1 m below the link's bottom
    end->transform().setPosition({at.x, at.y + 0.4f, 0});
    step(1);
    for (size_t i = 0; i < chain.size(); ++i)
        EXPECT_LE(gap(i), PhysicsWorld::kJointSlack + 0.005f) << "joint " << i;
    EXPECT_GE(end->transform().position().y - 0.1f, at.y - 0.1f - 0.1f - 0.01f) << "pushed into the ledge";
}

}  // namespace
}  // namespace rc::test
