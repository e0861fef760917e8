// The leg and balance rig: feet lifting on ground, the gait and foot limits, the trunk's balance,
// and the small helpers (skin facing, pose reset, sprite mirror, growth pickup).
#include <gtest/gtest.h>

#include "fighter_fixture.h"
#include "fighters/ColideResetJump.h"
#include "fighters/CopieSprite.h"
#include "fighters/DistanceCorrection.h"
#include "fighters/Equilibre.h"
#include "fighters/Jambe.h"
#include "fighters/Pied.h"
#include "fighters/SkinOrientation.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/render/sprite_renderer.h"

namespace rc {
namespace {

// Shared rig for these tests: a steering object that stays on the value it is given, a floor, and
// hand-made collisions. A test can therefore call a component's callbacks itself or let physics
// deliver them. LegTest builds its two legs on top of it.
class BodyRigTest : public test::FighterTest {
  protected:
    // A steering behaviour that only holds a direction: its own step is off.
    PlayerDirection* heldDirection(Vec2 d = {}) {
        PlayerDirection* pd = nullptr;
        build([&] { pd = make("bout")->add<PlayerDirection>(); });
        pd->setEnabled(false);
        pd->direction = d;
        return pd;
    }
    GameObject* ground(const std::string& tag) {
        GameObject* g = make("Ground");
        g->tag = tag;
        // The box is 1 high, so a centre at -0.5 puts the floor's surface at y = 0, and a part's y
        // reads as its height above ground.
        g->transform().setPosition({0, -0.5f, 0});
        g->add<BoxCollider2D>()->size = {20, 1};
        return g;
    }
    // Fills in only the object that was touched; the rest of the collision keeps its defaults.
    static Collision2D with(GameObject* other) {
        Collision2D c;
        c.gameObject = other;
        return c;
    }
};

TEST_F(BodyRigTest, AFootOnGroundLiftsItsBodyForAHundredSteps) {
    PlayerDirection* pd = heldDirection();
    Pied* foot = nullptr;
    Rigidbody2D* lifted = nullptr;
    GameObject* sol = nullptr;
    build([&] {
        sol = ground("sol");
        lifted = body("Corps 2", {0, 5});
        lifted->gravityScale = 0;
        // At y 0.3 with a radius of 0.1 and no gravity, the foot starts 0.2 clear of the floor, so
        // it is the contact passed by hand below that starts the lift.
        Rigidbody2D* f = body("Pied", {0, 0.3f});
        f->gameObject().add<CircleCollider2D>()->radius = 0.1f;
        f->gravityScale = 0;
        foot = f->gameObject().add<Pied>();
        foot->rg = lifted;
        foot->puissanceJump = 2;
        foot->DirectionJoueur = pd;
    });
    EXPECT_EQ(foot->rgPied.get(), foot->getComponent<Rigidbody2D>());
    foot->onCollisionEnter(with(sol));
    EXPECT_TRUE(foot->haut);
    EXPECT_FLOAT_EQ(foot->jump.y, 7.5f);
    EXPECT_EQ(pd->ColTime, 100);
    float y0 = lifted->position().y;
    steps(1);
    // One step is 0.02 s, so a lift speed of 7.5 moves the body 7.5 * 0.02 = 0.15.
    EXPECT_NEAR(lifted->position().y - y0, 7.5f * 0.02f, 1e-4f);
    // With the step above this makes 100 steps of lift. The 101st ends it, which is why
    // TimeControll reads 101 below.
    steps(99);
    EXPECT_TRUE(foot->haut);
    steps(1);
    EXPECT_FALSE(foot->haut);  // the contact may last; the lift does not
    EXPECT_EQ(foot->TimeControll, 101);
}

TEST_F(BodyRigTest, BounceSurfacesLiftHarderAndLeavingGroundIsRemembered) {
    PlayerDirection* pd = heldDirection();
    Pied* foot = nullptr;
    GameObject *bounce = nullptr, *wall = nullptr;
    build([&] {
        bounce = ground("rebond");
        wall = make("Wall");
        wall->tag = "mur";
        foot = make("Pied")->add<Pied>();
        foot->puissanceJump = 100;
        foot->DirectionJoueur = pd;
    });
    foot->onCollisionEnter(with(bounce));
    EXPECT_FLOAT_EQ(foot->jump.y, 25);
    EXPECT_TRUE(foot->haut);
    // A marker different from the 100 that ground gives, so an untouched timer can be told from
    // one that was set again.
    pd->ColTime = 3;
    foot->onCollisionExit(with(wall));  // any contact ending stops the lift...
    EXPECT_FALSE(foot->haut);
    EXPECT_EQ(pd->ColTime, 3);  // ...but only ground sets the timer
    foot->onCollisionExit(with(bounce));
    EXPECT_EQ(pd->ColTime, 100);
    foot->onCollisionEnter(with(wall));
    EXPECT_FALSE(foot->haut);
}

TEST_F(BodyRigTest, AFootReallyLandingOnGroundIsReported) {
    PlayerDirection* pd = heldDirection();
    Pied* foot = nullptr;
    build([&] {
        ground("sol");
        // Gravity is left on here and the foot's underside starts 0.9 above the floor, so the
        // callback has to come from physics. That takes the circle on the foot as well as the box
        // on the ground.
        Rigidbody2D* f = body("Pied", {0, 1});
        f->gameObject().add<CircleCollider2D>()->radius = 0.1f;
        foot = f->gameObject().add<Pied>();
        foot->DirectionJoueur = pd;
    });
    // Stops at the first step that reports the landing; the bound of 100 steps, or 2 s, ends the
    // test if none comes.
    for (int i = 0; i < 100 && !foot->haut; ++i) steps(1);
    EXPECT_TRUE(foot->haut);
    EXPECT_GT(pd->ColTime, 0);
}

// Adds a pair of legs to the held steering. The three pointers below stay null until legs() has
// run, so a test calls it first.
class LegTest : public BodyRigTest {
  protected:
    // Two legs hinged under a trunk held in place, each with a hinged foot.
    void legs(Vec2 stick) {
        Project p;
        // Clears bit 8 in the row of layer 8, the layer given to legs and feet below. Both legs
        // start in the same place and each foot overlaps its leg's end, so contacts would
        // otherwise push them apart.
        p.collides[8] &= ~(1u << 8);  // one fighter's parts pass through each other
        world->setProject(p);
        pd = heldDirection(stick);
        build([&] {
            Rigidbody2D* trunk = body("Corps 2", {0, 2});
            trunk->bodyType = RigidbodyType2D::Kinematic;
            for (int i = 0; i < 2; ++i) {
                Rigidbody2D* leg = body(i ? "Jambe 2" : "Jambe", {0, 1.5f});
                leg->gameObject().setLayer(8);
                leg->gameObject().add<BoxCollider2D>()->size = {0.15f, 1};
                auto* h = leg->gameObject().add<HingeJoint2D>();
                h->connectedBody = trunk;
                // The leg's centre is at y 1.5, so an anchor 0.5 up lands on the trunk at y 2. The
                // foot is placed at y 1, the leg's lower end.
                h->anchor = {0, 0.5f};
                h->useLimits = true;
                h->limits = {-60, 60};
                Rigidbody2D* foot = body(i ? "Pied 2" : "Pied", {0, 1});
                foot->gameObject().setLayer(8);
                foot->gameObject().add<CircleCollider2D>()->radius = 0.1f;
                auto* fh = foot->gameObject().add<HingeJoint2D>();
                fh->connectedBody = leg;
                fh->useLimits = true;
                fh->limits = {-10, 10};
                auto* j = leg->gameObject().add<Jambe>();
                j->rb = leg;
                j->DirectionBras = &pd->gameObject();
                j->pied = &foot->gameObject();
                j->revSpeed = 400;
                // The legs must start in opposite states, 1 and 2; the swing tests rely on that.
                j->state = i ? 2 : 1;
                (i ? leg2 : leg1) = j;
            }
            // Linked after the loop because the first leg is made before the second exists.
            leg1->jambe2 = &leg2->gameObject();
            leg2->jambe2 = &leg1->gameObject();
        });
    }
    static JointAngleLimits2D footLimits(Jambe* j) { return j->pied->get<HingeJoint2D>()->limits; }

    PlayerDirection* pd = nullptr;
    Jambe* leg1 = nullptr;
    Jambe* leg2 = nullptr;
};

TEST_F(LegTest, TheFootPointsTheWayTheFighterIsPushed) {
    struct Case {
        float x, w;
        int state;
        JointAngleLimits2D before, after;
    };
    // x is the stick, w the weapon's push and state the leg's phase. A sideways push opens the
    // foot's range to 90 degrees on that side. With no push the phase decides: state 1 gives -40
    // to 0, state 2 gives 0 to 40.
    const Case cases[] = {
        {1, 0, 1, {-10, 10}, {0, 90}},        {-1, 0, 1, {-10, 10}, {-90, 0}},
        {0, 0.5f, 2, {-10, 10}, {0, 90}},      // the weapon's dash counts as a push
        {-0.05f, 0, 1, {-10, 10}, {-10, 10}},  // slightly left: unchanged
        {0, 0, 1, {-10, 10}, {-40, 0}},       {0, 0, 2, {-10, 10}, {0, 40}},
    };
    for (const Case& c : cases) {
        // Rebuilds the world for each case so that no legs are left over from the one before.
        // GoogleTest also calls SetUp before this body and TearDown after it, so both have to bear
        // being repeated.
        SetUp();
        legs({c.x, 0});
        leg1->WeaponMoove = {c.w, 0};
        leg1->state = c.state;
        // State and limits are set after the build so that the case, not the rig's defaults,
        // decides what the call below starts from.
        leg1->pied->get<HingeJoint2D>()->limits = c.before;
        // Called directly: only this leg's own update runs, with no physics step and no move by
        // the other leg in between.
        leg1->fixedUpdate();
        EXPECT_EQ(footLimits(leg1), c.after) << c.x << " " << c.w << " state " << c.state;
        TearDown();
    }
}

TEST_F(LegTest, LegsSwingOppositeAndAlternateOnlyWhilePushedSideways) {
    legs({0, 0});
    EXPECT_EQ(leg1->BrasMove.get(), pd);
    EXPECT_EQ(leg1->autrejambe.get(), leg2);
    int switches = 0, last = leg1->state;
    for (int i = 0; i < 150; ++i) {
        steps(1);
        // Standing, the states must differ after every single step. The walking loop below only
        // counts such steps, since both legs may briefly share a state while they change over.
        ASSERT_NE(leg1->state, leg2->state) << "step " << i;
        if (leg1->state != last) ++switches, last = leg1->state;
    }
    EXPECT_EQ(switches, 0);  // standing: the legs stay spread, one forward, one back
    EXPECT_GT(leg1->anglejambe, 45);
    EXPECT_LT(leg2->anglejambe, -45);

    pd->direction = {1, 0};
    int opposite = 0;
    // leg1 comes into this loop already past 45, so it is the lowest reading that proves it
    // crosses to the other side.
    float lowest = 0, highest = 0;
    for (int i = 0; i < 300; ++i) {
        steps(1);
        opposite += leg1->state != leg2->state;
        if (leg1->state != last) ++switches, last = leg1->state;
        lowest = std::min(lowest, leg1->anglejambe);
        highest = std::max(highest, leg1->anglejambe);
    }
    // Six changes in 300 steps is one per 50 steps, or one a second, on average.
    EXPECT_GE(switches, 6) << "walking: they swing back and forth";
    EXPECT_GT(opposite, 240);
    EXPECT_LT(lowest, -45);
    EXPECT_GT(highest, 45);
}

TEST_F(LegTest, TwoLegsInTheSameStateAreSortedOut) {
    legs({0, 0});
    steps(20);
    leg2->state = leg1->state;
    // Equal timers as well as equal states, so that the time cannot tell the legs apart; one step
    // must still separate them.
    leg2->time = leg1->time = 5;
    steps(1);
    EXPECT_NE(leg1->state, leg2->state);
}

TEST_F(BodyRigTest, TheTrunkTurnsBackUprightUnlessStunned) {
    Rigidbody2D* trunk = nullptr;
    Equilibre* balance = nullptr;
    build([&] {
        trunk = body("Corps", {0, 0});
        trunk->gravityScale = 0;
        trunk->gameObject().transform().setRotation(-60);
        balance = trunk->gameObject().add<Equilibre>();
    });
    EXPECT_EQ(balance->rb2D.get(), trunk);
    EXPECT_EQ(balance->equil.get(), balance);
    balance->stun = 100;
    steps(25);  // (100 - 1) / 1.1, and so on: limp for 25 steps
    // By the rule above the stun is about 1.17 after 24 steps and 0.15 after 25, so the 25th is
    // the first to bring it under 1.
    EXPECT_LT(balance->stun, 1);
    // Compared through deltaAngle because a rotation of -60 and one of 300 are the same tilt.
    EXPECT_NEAR(mathf::deltaAngle(0, trunk->rotation()), -60, 1e-3f);
    steps(100);  // a damped swing back: the turn speed lags the tilt by a step
    EXPECT_NEAR(mathf::deltaAngle(0, trunk->rotation()), 0, 1);
    EXPECT_NEAR(balance->rot, 0, 0.01f);
}

TEST_F(BodyRigTest, BalanceTakesTheShortWayRound) {
    // Taken as it stands, 350 would give sin(175), about +0.087. Read as -10 it gives -sin(5),
    // about -0.087, which turns the short way. -370 comes down to the same -10, and 180 itself
    // stays on the positive side.
    EXPECT_NEAR(Equilibre::quaternionZ(350), -std::sin(5 * kDeg2Rad), 1e-6f);
    EXPECT_NEAR(Equilibre::quaternionZ(10), std::sin(5 * kDeg2Rad), 1e-6f);
    EXPECT_NEAR(Equilibre::quaternionZ(-370), -std::sin(5 * kDeg2Rad), 1e-6f);
    EXPECT_NEAR(Equilibre::quaternionZ(180), 1, 1e-6f);
}

TEST_F(BodyRigTest, TheSkinFacesTheLastSteeringDirection) {
    PlayerDirection* pd = heldDirection();
    SkinOrientation* facing = nullptr;
    build([&] {
        GameObject* s = make("Skin");
        s->add<SpriteRenderer>();
        facing = s->add<SkinOrientation>();
        facing->dir = pd;
        facing->orientation = -1;
    });
    steps(1);
    ASSERT_TRUE(facing->skin);
    // The update runs on a timer; the test checks that it is scheduled, then calls it by hand so
    // that the cases don't depend on when it fires.
    ASSERT_TRUE(facing->isInvoking("inclineTime"));
    struct Case {
        Vec2 dir;
        bool flipped;
    };
    // orientation -1: a sprite drawn facing left.
    const Case cases[] = {
        {{-1, 0}, false}, {{1, 0}, true}, {{0, 0}, true}, {{-0.5f, 0.8f}, false}, {{0, 1}, true}};
    for (const Case& c : cases) {
        pd->direction = c.dir;
        facing->inclineTime();
        EXPECT_EQ(facing->skin->flipX, c.flipped) << c.dir.x << "," << c.dir.y;
    }
    EXPECT_EQ(facing->direction, Vec2(0, 1));
    facing->orientation = 1;
    // Tried with both values of flipX, because a single try could not tell a value left alone from
    // one that was written the same.
    pd->direction = {0.1f, 0};  // exactly 0.1: left as it is
    facing->skin->flipX = false;
    facing->inclineTime();
    EXPECT_FALSE(facing->skin->flipX);
    facing->skin->flipX = true;
    facing->inclineTime();
    EXPECT_TRUE(facing->skin->flipX);
}

TEST_F(BodyRigTest, SwitchingOffPutsAnObjectBackWhereItWasWhenSwitchedOn) {
    GameObject* o = nullptr;
    build([&] {
        o = make("Arm");
        o->transform().setPose({1, 2, 3}, 30);
        o->add<DistanceCorrection>();
    });
    o->transform().setPose({5, 5, 5}, 90);
    o->setActive(false);
    // The pose was stored with z 3 and moved to z 5, yet z 0 is expected: x, y and the rotation
    // come back, the depth does not.
    EXPECT_EQ(o->transform().position(), Vec3(1, 2, 0));
    EXPECT_NEAR(o->transform().rotation(), 30, 1e-4f);
    o->transform().setPose({-4, 1, 0}, 10);
    o->setActive(true);  // remembers the new place
    o->transform().setPose({9, 9, 0}, 0);
    o->setActive(false);
    EXPECT_EQ(o->transform().position(), Vec3(-4, 1, 0));
}

TEST_F(BodyRigTest, ASpriteMirrorsAnotherOnesVisibility) {
    SpriteRenderer *source = nullptr, *copy = nullptr;
    build([&] {
        source = make("Original")->add<SpriteRenderer>();
        GameObject* c = make("Copy");
        copy = c->add<SpriteRenderer>();
        c->add<CopieSprite>()->SpriteCopie = source;
    });
    // Hidden first, then shown, with one step after each change for the copy to catch up.
    source->setEnabled(false);
    steps(1);
    EXPECT_FALSE(copy->enabled());
    source->setEnabled(true);
    steps(1);
    EXPECT_TRUE(copy->enabled());
}

TEST_F(BodyRigTest, TheGrowthPickupGrowsTheWholeFighterOnce) {
    ColideResetJump* pickup = nullptr;
    GameObject *right = nullptr, *left = nullptr;
    Collider2D *rightPart = nullptr, *leftPart = nullptr;
    build([&] {
        pickup = make("Mushroom")->add<ColideResetJump>();
        right = make("Perso 2");
        for (const char* n : {"Tete (3)", "Corps d"}) {
            Rigidbody2D* b = body(n, {0, 0}, right);
            // The layer tells the sides apart: the right fighter's parts are on 11 here and the
            // left one's on 8, and only a touch from the former is expected to use up the pickup.
            b->gameObject().setLayer(11);
            Collider2D* c = b->gameObject().add<CircleCollider2D>();
            if (!rightPart) rightPart = c;
        }
        make("Label", right);  // no body: not grown
        left = make("Perso");
        Rigidbody2D* b = body("Tete", {5, 0}, left);
        b->gameObject().setLayer(8);
        leftPart = b->gameObject().add<CircleCollider2D>();
    });
    pickup->onTriggerEnter(*leftPart);  // a left body part does nothing
    EXPECT_TRUE(pickup->mutation);
    pickup->onTriggerEnter(*rightPart);
    EXPECT_FALSE(pickup->mutation);
    // Stickman is the part that was touched, not the fighter; even so, the growth must reach its
    // siblings under the same parent.
    EXPECT_EQ(pickup->Stickman.get(), &rightPart->gameObject());
    EXPECT_FALSE(pickup->gameObject().activeSelf());
    for (GameObject* c : right->children()) {
        Vec3 want = c->get<Rigidbody2D>() ? Vec3(1.3f, 1.3f, 1) : Vec3(1, 1, 1);
        EXPECT_EQ(c->transform().localScale(), want) << c->name;
    }
    // The callback is called directly although the pickup is now inactive, so mutation has to stop
    // it. Growing twice would give 1.3 * 1.3 = 1.69.
    pickup->onTriggerEnter(*rightPart);  // once only
    EXPECT_FLOAT_EQ(right->children()[0]->transform().localScale().x, 1.3f);
}

}  // namespace
}  // namespace rc
