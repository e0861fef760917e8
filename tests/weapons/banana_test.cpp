// The banana peel: the catch, the spin, and each caught body's own drag and balance given back.
#include "weapons/banana.h"

#include "fighters/Equilibre.h"
#include "weapons/shooter_fixture.h"

namespace rc::test {
namespace {

// The helpers build fighters with known drag and balance, then read both back by part name, so a
// test can compare a body before, during and after the catch.
class BananaTest : public ShooterTest {
  protected:
    // A fighter root with two weak points (drag 0.5 and 2, balance on) and an arm on `layer`.
    GameObject* fighter(const std::string& name, int layer) {
        GameObject* root = world->createObject(name);
        // Two different drags, neither of them 0, show whether each body gets its own value back
        // or one shared by both.
        for (auto [part, drag] : {std::pair{"Corps", 0.5f}, std::pair{"Corps 2", 2.0f}}) {
            GameObject* o = addBody(part, layer, "pointfaible", {}, root);
            o->get<Rigidbody2D>()->drag = drag;
            o->add<Equilibre>()->rb2D = o->get<Rigidbody2D>();
        }
        // The arm carries no Equilibre. A contact on it must still reach the two weak points
        // through the common root.
        addBody("Bras", layer, "membre", {}, root);
        return root;
    }
    banana* makeBanana() {
        GameObject* o = inactive("Banane");
        o->add<Rigidbody2D>()->gravityScale = 0;
        banana* b = o->add<banana>();
        o->setActive(true);
        return b;
    }
    // Both lookups use the results of findChild and get without a check, so the part has to exist
    // under the root.
    static Rigidbody2D* bodyOf(GameObject* root, const char* part) {
        return root->findChild(part)->get<Rigidbody2D>();
    }
    static bool balanceOn(GameObject* root, const char* part) {
        return root->findChild(part)->get<Equilibre>()->enabled();
    }
};

TEST_F(BananaTest, SpinsTheFirstFighterAndGivesEachBodyItsOwnDragBack) {
    banana* b = makeBanana();
    GameObject* left = fighter("Perso", 8);
    GameObject* right = fighter("Perso 2", 11);
    b->onCollisionEnter(contact(*left->findChild("Bras"), {{0, 0}}));
    ASSERT_TRUE(b->Etat);
    EXPECT_EQ(b->Parentstick.get(), left);
    // The spin may go either way, so the test accepts both signs and fixes just the size.
    EXPECT_TRUE(b->rotationSide == 500 || b->rotationSide == -500);
    EXPECT_FLOAT_EQ(bodyOf(left, "Corps")->drag, 100);
    EXPECT_FLOAT_EQ(bodyOf(left, "Corps 2")->drag, 100);
    EXPECT_FALSE(balanceOn(left, "Corps"));
    EXPECT_FALSE(balanceOn(left, "Corps 2"));

    // The first fighter is still held here. The second keeps its drag of 0.5, which shows that a
    // later contact neither replaces the catch nor slows the newcomer.
    b->onCollisionEnter(contact(*right->findChild("Bras"), {{0, 0}}));
    EXPECT_EQ(b->Parentstick.get(), left) << "one fighter at a time";
    EXPECT_FLOAT_EQ(bodyOf(right, "Corps")->drag, 0.5f);

    steps(1);
    EXPECT_NE(bodyOf(left, "Corps")->angularVelocity, 0) << "spun";
    // With the step above this makes 38, the last one on which the peel is still out; the next
    // ends the spin and gives drag and balance back.
    steps(37);
    EXPECT_TRUE(b->gameObject().activeSelf()) << "38 steps";
    steps(1);
    EXPECT_FALSE(b->gameObject().activeSelf()) << "39 steps: gone";
    EXPECT_FLOAT_EQ(bodyOf(left, "Corps")->drag, 0.5f) << "its own drag, not 0";
    EXPECT_FLOAT_EQ(bodyOf(left, "Corps 2")->drag, 2);
    EXPECT_TRUE(balanceOn(left, "Corps"));
    EXPECT_TRUE(balanceOn(left, "Corps 2"));
}

TEST_F(BananaTest, OnlyFighterPartsAreCaughtAndSwitchingItOffLetsGo) {
    banana* b = makeBanana();
    GameObject* floor = addBody("Sol", 10, "sol");
    b->onCollisionEnter(contact(*floor, {{0, 0}}));
    EXPECT_FALSE(b->Etat);

    GameObject* left = fighter("Perso", 8);
    // Here the contact is with a weak point itself, where the other test used the arm; both count
    // as fighter parts.
    b->onCollisionEnter(contact(*left->findChild("Corps"), {{0, 0}}));
    ASSERT_TRUE(b->Etat);
    // Switched off straight after the catch with no step in between, so letting go cannot depend
    // on the spin running out.
    b->gameObject().setActive(false);
    EXPECT_FLOAT_EQ(bodyOf(left, "Corps")->drag, 0.5f);
    EXPECT_TRUE(balanceOn(left, "Corps 2"));
    EXPECT_FALSE(b->Corps1);
    b->gameObject().setActive(true);
    EXPECT_FALSE(b->Etat) << "a reactivated peel waits again";
}

}  // namespace
}  // namespace rc::test
