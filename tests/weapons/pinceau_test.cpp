// The paintbrush's ink: the three forms it sets into (rope, bar, crate), the pool, and how a crate
// squares itself up.
#include "weapons/Pinceau.h"
#include "combat/DestroyInTime.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/distance_joint2d.h"
#include "weapons/Encre.h"
#include "weapons/solidEncre.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

// Shoots ink from a brush and follows the blob until it sets into a crate, a bar or a rope. SetUp
// links the brush, the blob and a pool of two solid pieces; a blob that sets as a crate or a bar
// takes an inactive piece from the pool, while a rope uses the brush's own joint and keeps the
// blob alive but hidden. What the blob meets decides its form, so most tests shoot first and then
// hand it a contact directly. The squaring of a crate is checked without any shot.
class InkTest : public WeaponTest {
  protected:
    void SetUp() override {
        WeaponTest::SetUp();
        GameObject* brushObject = inactive("Brush");
        brushObject->setLayer(9);
        auto* rb = brushObject->add<Rigidbody2D>();
        rb->gravityScale = 0;
        brushObject->add<BoxCollider2D>();
        rope = brushObject->add<DistanceJoint2D>();
        // Off until a blob links to something; the rope test checks both that it comes on and that
        // it goes off again.
        rope->setEnabled(false);
        // The joint limits only how far apart the ends may get, so it holds like a rope and does
        // not push them apart.
        rope->maxDistanceOnly = true;
        tip = world->createObject("Tip", brushObject);
        brush = brushObject->add<Pinceau>();
        brush->rb = rb;
        brush->leftJoystick = left;
        brush->rightJoystick = right;

        GameObject* inkObject = inactive("Ink");
        inkObject->setLayer(9);
        auto* inkBody = inkObject->add<Rigidbody2D>();
        inkBody->gravityScale = 0;
        inkObject->add<CircleCollider2D>()->radius = 0.1f;
        inkObject->add<SpriteRenderer>();
        inkObject->add<LineRenderer>();
        // Much longer than the tests need, so a blob ends because of what it meets and not because
        // its time ran out.
        inkObject->add<DestroyInTime>()->timeToDesactive = 500;
        ink = inkObject->add<Encre>();
        ink->encreOrigin = tip;
        ink->Pinceau = brushObject;
        ink->Isblue = true;
        ink->Dir = bout2;
        for (int i = 0; i < 2; ++i) {
            GameObject* piece = inactive("Ink piece");
            piece->add<SpriteRenderer>();
            piece->add<Rigidbody2D>()->gravityScale = 0;
            piece->add<BoxCollider2D>()->size = {1, 1};
            auto* shape = piece->add<solidEncre>();
            // A piece carries both looks as children, and the form it is given decides which one
            // is shown.
            shape->Box = world->createObject("Crate", piece)->add<SpriteRenderer>();
            shape->barAcier = world->createObject("Bar", piece)->add<SpriteRenderer>();
            piece->add<DestroyInTime>()->timeToDesactive = 100;
            ink->Solid.push_back(piece);
        }
        brush->Encre = inkObject;
        brushObject->setActive(true);
    }
    void shoot(Vec2 aim = {0.25f, 0}) {
        while (brush->timeFirsAtt <= 101) steps(1);
        push(left, aim);
        steps(2);
        lift(left);
        steps(1);
    }
    // Goes through the blob's pool, so an index means the order in which SetUp added the pieces.
    GameObject* piece(int i) const { return ink->Solid[static_cast<size_t>(i)].get(); }
    Pinceau* brush = nullptr;
    Encre* ink = nullptr;
    DistanceJoint2D* rope = nullptr;
    GameObject* tip = nullptr;
};

TEST_F(InkTest, ABlobThatMeetsNothingFallsAsACrateOnStep30) {
    shoot();
    ASSERT_EQ(brush->Cooldown, 225);
    ASSERT_TRUE(ink->gameObject().activeSelf());
    EXPECT_GT(ink->gameObject().get<Rigidbody2D>()->velocity.x, 50) << "shot along the aim";
    while (ink->gameObject().activeSelf() && ink->count < 40) steps(1);
    // The loop above also stops at a count of 40, so a blob that never sets fails here instead of
    // hanging the test.
    EXPECT_EQ(ink->state, Encre::Crate);
    GameObject* crate = piece(0);
    ASSERT_TRUE(crate->activeSelf());
    EXPECT_EQ(crate->tag, "arme");
    EXPECT_EQ(crate->get<SpriteRenderer>()->color, (Color{0, 1, 1}));
    EXPECT_EQ(crate->get<Rigidbody2D>()->constraints, RigidbodyConstraints2D::None);
    EXPECT_TRUE(crate->get<solidEncre>()->enabled());
    EXPECT_TRUE(crate->get<solidEncre>()->Box->enabled());
    EXPECT_FALSE(crate->get<solidEncre>()->barAcier->enabled());
    // The counter runs upwards, so a negative start lengthens a piece's life: from -30 with a
    // limit of 100 the crate gets about 130 steps.
    EXPECT_EQ(crate->get<DestroyInTime>()->time, -29) << "set to -30, then counted on the step it was placed";
    EXPECT_GT(crate->transform().localScale().x, 1) << "as long as the stroke";
    EXPECT_FALSE(piece(1)->activeSelf()) << "one piece per blob";
}

TEST_F(InkTest, OnTheArenaItSetsIntoAFixedBlackBarAndPassesOverTheBareGround) {
    shoot();
    steps(5);
    // Placed far from the blob's path, so the contact passed in below is the only one it gets from
    // this body.
    GameObject* bare = addBody("bare", 10, "Untagged", {30, 30});
    ink->onCollisionEnter(contact(*bare, {{0, 0}}));
    EXPECT_EQ(ink->state, Encre::Flying) << "untagged ground lets it pass";
    GameObject* wall = addBody("wall", 10, "mur", {30, 30});
    ink->onCollisionEnter(contact(*wall, {{0, 0}}));
    // Same layer as the bare ground; the tag alone makes the difference between passing over and
    // setting.
    EXPECT_EQ(ink->state, Encre::Bar);
    EXPECT_FALSE(ink->gameObject().activeSelf());
    GameObject* bar = piece(0);
    EXPECT_EQ(bar->tag, "rebond");
    EXPECT_EQ(bar->get<SpriteRenderer>()->color, (Color{0, 0, 0}));
    EXPECT_EQ(bar->get<Rigidbody2D>()->constraints, RigidbodyConstraints2D::FreezeAll);
    EXPECT_FALSE(bar->get<solidEncre>()->enabled()) << "a bar keeps its shape";
    EXPECT_TRUE(bar->get<solidEncre>()->barAcier->enabled());
    // Still exactly -80, because the contact was handed over between steps and nothing has been
    // counted yet. The bar therefore lasts about 180 steps.
    EXPECT_EQ(bar->get<DestroyInTime>()->time, -80);
}

TEST_F(InkTest, OnAFighterItBecomesARopeFromTheBrushThatLetsGoWhenTheBlobEnds) {
    shoot();
    steps(5);
    GameObject* fighter = addBody("Corps d", 11, "Untagged", {6, 0});
    // On a layer of its own and in the fighter's place, so the Encre component is what lets the
    // blob pass.
    GameObject* otherInk = addBody("other ink", 12, "Untagged", {6, 0});
    otherInk->add<Encre>();
    ink->onCollisionEnter(contact(*otherInk, {{0, 0}}));
    EXPECT_EQ(ink->state, Encre::Flying) << "ink passes over ink";
    // Kept for comparison, as the blob's counter has already been running since the shot.
    int lifeBefore = ink->gameObject().get<DestroyInTime>()->time;
    ink->onCollisionEnter(contact(*fighter, {{6, 0}}));
    ASSERT_EQ(ink->state, Encre::Linked);
    // The blob has to stay active while it is linked, because the rope ends together with it.
    EXPECT_TRUE(ink->gameObject().activeSelf()) << "invisible, still there";
    EXPECT_FALSE(ink->gameObject().get<SpriteRenderer>()->enabled());
    EXPECT_TRUE(rope->enabled());
    EXPECT_EQ(rope->connectedBody.get(), fighter->get<Rigidbody2D>());
    EXPECT_EQ(ink->traitFin.get(), fighter);
    EXPECT_FLOAT_EQ(ink->Dist, 6);
    // The rope is 6 long and the counter goes back by 12, which is 2 extra steps of life per unit
    // of length.
    EXPECT_EQ(ink->gameObject().get<DestroyInTime>()->time, lifeBefore - 12) << "longer ropes last longer";

    // The owner's steering drags what the rope holds.
    bout2->direction = {1, 0};
    // Compared before and after a single step, so a gain in speed comes from the steering and not
    // from an earlier pull.
    Vec2 v0 = fighter->get<Rigidbody2D>()->velocity;
    steps(1);
    EXPECT_GT(fighter->get<Rigidbody2D>()->velocity.x, v0.x);

    fighter->setActive(false);
    steps(1);
    EXPECT_FALSE(ink->gameObject().activeSelf()) << "the held object went away";
    EXPECT_FALSE(rope->enabled());
    // Clearing the connection matters as well as switching the joint off, or the brush would keep
    // hold of an object that is gone.
    EXPECT_FALSE(rope->connectedBody);
}

TEST_F(InkTest, AnEmptyPoolPlacesNothingButTheBlobStillSets) {
    for (auto& h : ink->Solid) h->setActive(true);
    shoot();
    steps(5);
    GameObject* wall = addBody("wall", 10, "mur", {30, 30});
    ink->onCollisionEnter(contact(*wall, {{0, 0}}));
    EXPECT_EQ(ink->state, Encre::Bar);
    EXPECT_FALSE(ink->gameObject().activeSelf());
}

TEST_F(InkTest, ACrateSquaresItselfUpThenShrinksToSideFive) {
    struct Case {
        int step;
        float x, y;
    };
    GameObject* crate = piece(0);
    // Sides 9 and 1 add up to 10, so evening them out without loss leads towards 5 by 5.
    crate->transform().setLocalScale({9, 1, 1});
    crate->setActive(true);
    int at = 0;
    // Each step moves a quarter of the difference from the long side to the short one, which
    // halves the difference: 8, 4, 2, 1 and so on. Step 1 moves 2, giving 7 and 3; by step 7 the
    // difference is 0.0625. Step 8 then takes 0.5 off the long side and sets both sides to the
    // result, 5.03125 - 0.5 = 4.53125, and by step 20 nothing more has changed.
    for (Case c : {Case{1, 7, 3}, Case{2, 6, 4}, Case{3, 5.5f, 4.5f}, Case{7, 5.03125f, 4.96875f},
                   Case{8, 4.53125f, 4.53125f}, Case{20, 4.53125f, 4.53125f}}) {
        // The table holds step numbers counted from activation, so only the steps since the
        // previous row are run.
        steps(c.step - at);
        at = c.step;
        EXPECT_NEAR(crate->transform().localScale().x, c.x, 1e-4f) << "step " << c.step;
        EXPECT_NEAR(crate->transform().localScale().y, c.y, 1e-4f) << "step " << c.step;
    }
    // Drawn square from the start, a piece keeps its size instead of a size left from before.
    GameObject* square = piece(1);
    // The sides differ by 0.05, less than the 0.0625 at which the first crate stopped evening out,
    // so this piece counts as square at once. Being under 5 it is not shrunk either.
    square->transform().setLocalScale({1.05f, 1, 1});
    square->setActive(true);
    steps(1);
    EXPECT_NEAR(square->transform().localScale().x, 1.05f, 1e-4f);
    EXPECT_NEAR(square->transform().localScale().y, 1, 1e-4f);
}

}  // namespace
}  // namespace rc::test
