// The spear: the two arms it steers, the throw, and the other arm's joint it frees while held.
#include "weapons/Lancier.h"

#include "platform/physics/box_collider2d.h"
#include "weapons/weapon_fixture.h"
#include "weapons/weapon_frame.h"

namespace rc::test {
namespace {

// Steers and throws a spear between two separate forearms, one pushed along the aim and the other
// against it. makeSpear hangs the second forearm on a fixed upper arm by a limited hinge, because
// the spear lifts that hinge's limits while it is held. The thrown copy is a child of the spear
// and stays inactive until fire releases the stick. The cooldown, the copy's body and the hinge
// then show what the spear did.
class LancierTest : public WeaponTest {
  protected:
    Lancier* makeSpear() {
        arm = addBody("Avant Bras", 8, "membre", {-3, 0})->get<Rigidbody2D>();
        GameObject* otherArmObject = addBody("Avant Bras 2", 8, "membre", {3, 0});
        otherArm = otherArmObject->get<Rigidbody2D>();
        GameObject* anchor = addBody("Bras 2", 8, "membre", {3, 1});
        // Static, so the hinge has a fixed point to hang from and the counter-push swings the
        // forearm without carrying this part away.
        anchor->get<Rigidbody2D>()->bodyType = RigidbodyType2D::Static;
        elbow = otherArmObject->add<HingeJoint2D>();
        elbow->connectedBody = anchor->get<Rigidbody2D>();
        elbow->anchor = {0, 1};  // the elbow, above the forearm's middle
        // Limits start switched on, so the tests can see the spear switch them off and later give
        // them back.
        elbow->useLimits = true;
        elbow->limits = {-140, 140};

        GameObject* o = inactive("Spear1");
        o->setLayer(9);
        o->add<Rigidbody2D>()->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {2, 0.1f};
        // Off the origin and tilted by 30 degrees, so a throw that started from a default pose
        // would be noticed.
        o->transform().setPose({0, 5, 0}, 30);
        thrown = world->createObject("Thrown", o);
        thrown->setActive(false);
        thrown->add<Rigidbody2D>()->gravityScale = 0;
        thrown->add<BoxCollider2D>()->size = {2, 0.1f};
        symbol = world->createObject("Ready", o)->add<SpriteRenderer>();
        Lancier* s = o->add<Lancier>();
        s->isBlue = true;
        s->maniment = 100;
        s->ReculLance = 40;
        s->Bras = arm;
        s->AutreBras = otherArm;
        s->Montagne = thrown;
        s->leftJoystick = left;
        s->rightJoystick = right;
        s->symboleUlt = symbol;
        o->setActive(true);
        return s;
    }
    void fire(Lancier* s, Vec2 aim) {
        while (s->timeFirsAtt <= 101) steps(1);
        push(left, aim);
        steps(2);
        lift(left);
        steps(1);
    }
    Rigidbody2D *arm = nullptr, *otherArm = nullptr;
    HingeJoint2D* elbow = nullptr;
    GameObject* thrown = nullptr;
    SpriteRenderer* symbol = nullptr;
};

TEST_F(LancierTest, TheArmIsPushedAlongTheAimAndTheOtherArmAgainstIt) {
    Lancier* s = makeSpear();
    EXPECT_EQ(symbol->color, weapon_frame::sideReadyColor(true)) << "ready colour from creation";
    push(left, {0.25f, 0});
    steps(1);
    EXPECT_EQ(arm->velocity, Vec2{}) << "the force follows the aim of the step before";
    steps(10);
    // Ten steps of force 100 (maniment), the first step having added nothing. With a step of 0.02
    // that is 10 * 100 * 0.0004 = 0.4, divided by the arm's mass.
    EXPECT_NEAR(arm->velocity.x, 10 * 100 * dt() * dt() / arm->mass, 1e-4f);
    EXPECT_NEAR(arm->velocity.y, 0, 1e-5f);
    // Only the direction and a small minimum are checked, because the hinge also acts on this arm
    // and its exact speed depends on that.
    EXPECT_LT(otherArm->velocity.x, -1e-3f) << "the counter-push acts on the other arm";
    EXPECT_NEAR(s->rb->velocity.x, 0, 1e-5f) << "the spear itself gets no steering force";
}

TEST_F(LancierTest, FiringThrowsTheSpearFromTheWeaponsPoseAlongTheAim) {
    Lancier* s = makeSpear();
    fire(s, {0, 0.25f});
    ASSERT_EQ(s->Cooldown, 200) << "set on the firing step";
    EXPECT_EQ(symbol->color, Color::black());
    ASSERT_TRUE(thrown->activeSelf());
    auto* body = thrown->get<Rigidbody2D>();
    EXPECT_NEAR(body->velocity.y, 25 / body->mass, 1e-3f) << "an impulse of Power x 25 from rest";
    EXPECT_NEAR(body->velocity.x, 0, 1e-4f);
    EXPECT_NEAR(thrown->transform().rotation(), s->transform().rotation(), 1e-3f);

    // The next throw starts from the weapon again, from rest.
    while (s->Cooldown > 0) steps(1);
    EXPECT_EQ(symbol->color, weapon_frame::sideReadyColor(true));
    // A leftover speed that the next throw must clear. If the impulse were simply added, x would
    // end at 7 - 25 / mass and y at 7.
    body->velocity = {7, 7};
    fire(s, {-0.25f, 0});
    EXPECT_EQ(s->Cooldown, 200);
    EXPECT_NEAR(body->velocity.x, -25 / body->mass, 1e-3f);
    EXPECT_NEAR(body->velocity.y, 0, 1e-3f);
    // The copy has already moved for one step when fire returns, so that step's travel is taken
    // off before comparing it with the weapon's position.
    Vec2 flown = (thrown->transform().position() - s->transform().position()).xy();
    EXPECT_NEAR((flown - body->velocity * dt()).length(), 0, 0.05f) << "one step's flight from the weapon";
}

TEST_F(LancierTest, TheOtherArmSwingsFreelyOnlyWhileTheSpearIsHeld) {
    Lancier* s = makeSpear();
    EXPECT_FALSE(elbow->useLimits);
    s->gameObject().setActive(false);
    EXPECT_TRUE(elbow->useLimits) << "its own limits back when the spear is put away";
    // Taking the spear up again has to free the hinge a second time, so the release cannot be a
    // one-time setup.
    s->gameObject().setActive(true);
    EXPECT_FALSE(elbow->useLimits);
}

}  // namespace
}  // namespace rc::test
