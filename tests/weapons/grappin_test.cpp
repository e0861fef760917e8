// The grapnel: the hook's flight limit, anchoring and the reel counter, the hand reeled toward the
// hook (never away, never by a non-finite step), the resets, and what is put back when put away.
#include "weapons/grappin.h"

#include <cmath>

#include "platform/physics/circle_collider2d.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

// Builds a hand, a carried grapnel, a flying hook head and a rope as separate objects, then
// follows the hook from launch to bite or return. isGrab is true while the hook is home, timeGrab
// runs during a flight, and GrabCount is set by a bite and drives the reel. The launch helper
// leaves the hook one step into its flight, and the tests then let it fly out or hand it a
// contact. Distance links the two halves: it is measured while stepping and read by the bite.
class GrappinTest : public WeaponTest {
  protected:
    grappin* makeGrappin() {
        handObject = addBody("hand", 8, "Untagged", {0, 0});
        hand = handObject->get<Rigidbody2D>();
        carried = addBody("Grapnel", 9, "arme", {1, 0});
        // A kinematic body isn't moved by gravity or contacts, so the carried grapnel stays at (1,
        // 0), where the loaded hook is expected.
        carried->get<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        carriedSprite = carried->add<SpriteRenderer>();
        GameObject* o = inactive("Hook head");
        o->setLayer(9);
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        hook = world->createObject("Hook", o);
        hook->setLayer(9);
        hookSprite = hook->add<SpriteRenderer>();
        hook->add<CircleCollider2D>()->radius = 0.2f;
        GameObject* ropeObject = world->createObject("Rope");
        rope = ropeObject->add<LineRenderer>();
        grappin* g = o->add<grappin>();
        g->bras = handObject;
        g->speed = 10;
        g->shoot = 20;
        g->maniment = 0;
        g->GrabStatic = carried;
        g->GrabShoot = hook;
        g->filDuGrappin = rope;
        g->leftJoystick = left;
        g->rightJoystick = right;
        o->setActive(true);
        return g;
    }
    // Waits out the warm-up, then pushes and releases; the hook leaves on the last step here, so
    // callers count flight steps from the one after.
    void launch(grappin* g, Vec2 aim = {0.25f, 0}) {
        while (g->timeFirsAtt <= 101) steps(1);
        push(left, aim);
        steps(2);
        lift(left);
        steps(1);
    }
    // The loaded state is four things at once: the carried sprite shown, the flying sprite hidden,
    // the hook's collider off and the rope inactive. A collider left on could still touch things
    // while the hook is home.
    bool loadedLook() const {
        return carriedSprite->enabled() && !hookSprite->enabled() && !hook->get<Collider2D>()->enabled() &&
               !rope->gameObject().activeSelf();
    }
    GameObject* handObject = nullptr;
    GameObject* carried = nullptr;
    GameObject* hook = nullptr;
    Rigidbody2D* hand = nullptr;
    SpriteRenderer* carriedSprite = nullptr;
    SpriteRenderer* hookSprite = nullptr;
    LineRenderer* rope = nullptr;
};

TEST_F(GrappinTest, AHookThatBitesNothingComesBackAfter58StepsOfFlight) {
    grappin* g = makeGrappin();
    EXPECT_TRUE(g->isGrab);
    EXPECT_TRUE(loadedLook());
    steps(3);
    EXPECT_EQ(g->transform().position().xy(), (Vec2{1, 0})) << "a loaded hook rides with the carried grapnel";

    launch(g);
    ASSERT_FALSE(g->isGrab);
    EXPECT_EQ(g->timeGrab, 59);
    EXPECT_TRUE(hookSprite->enabled());
    EXPECT_FALSE(carriedSprite->enabled());
    EXPECT_TRUE(rope->gameObject().activeSelf());
    EXPECT_GT(g->rb->velocity.x, 10) << "thrown along the aim";
    int flying = 0;  // steps after the launch
    // The limit of 200 makes a hook that never returns fail the count below instead of looping
    // forever.
    while (!g->isGrab && flying < 200) {
        steps(1);
        ++flying;
    }
    EXPECT_EQ(flying, 58);
    EXPECT_TRUE(loadedLook());
    EXPECT_EQ(g->GrabCount, 0);
}

TEST_F(GrappinTest, BitingSetsTheReelCounterFromTheRopeLengthAndSticksTheHook) {
    struct Case {
        float rope;
        int count;
    };
    // Rounded to the nearest metre, halves to the even one.
    for (Case c : {Case{7.4f, 700}, Case{2.5f, 200}, Case{3.5f, 400}, Case{12.6f, 1300}}) {
        // The count is 100 for each rounded metre: 7.4 gives 700 and 12.6 gives 1300, while 2.5
        // goes down to 200 and 3.5 up to 400, as both halves go to the even number.
        grappin* g = makeGrappin();
        launch(g);
        // Placed far off at (30, 30) so that the flying hook can't reach it, and only the contact
        // handed over below counts.
        GameObject* wall = addBody("wall", 10, "mur", {30, 30});
        // Written just before the bite, with no step between, because a step would measure the
        // rope again and replace the value.
        g->Distance = c.rope;
        g->onCollisionEnter(contact(*wall, {{0, 0}}));
        EXPECT_EQ(g->GrabCount, c.count) << c.rope;
        EXPECT_EQ(g->timeGrab, 200);
        EXPECT_EQ(g->rb->drag, 100);
        EXPECT_EQ(g->rb->angularDrag, 50);
        // The hook and its sprite hang under the hook head and go with it; the others are separate
        // objects and must be named, or they would stay in the next round's world.
        for (GameObject* o : {&g->gameObject(), handObject, carried, wall, &rope->gameObject()})
            world->destroy(o);
        steps(1);
    }
}

TEST_F(GrappinTest, TaggedSurfacesAndFighterLayersBiteAndAnUntaggedOneSendsTheHookHome) {
    struct Case {
        const char* tag;
        int layer;
        bool bites;
    };
    for (Case c :
         {Case{"sol", 10, true}, Case{"rebond", 10, true}, Case{"red", 0, true}, Case{"membre", 11, true},
          Case{"membre", 16, true}, Case{"Untagged", 0, false}, Case{"pointfaible", 10, false}}) {
        grappin* g = makeGrappin();
        launch(g);
        GameObject* other = addBody("other", c.layer, c.tag, {30, 30});
        g->onCollisionEnter(contact(*other, {{0, 0}}));
        // Checks only for at least 1, since the exact count depends on how far the hook has flown
        // by then.
        EXPECT_EQ(g->GrabCount >= 1, c.bites) << c.tag << " on " << c.layer;
        // Of the two surfaces that don't bite, only the untagged one is required to send the hook
        // home; "pointfaible" is only required not to bite.
        if (std::string(c.tag) == "Untagged") {
            EXPECT_TRUE(g->isGrab) << "home at once";
            EXPECT_TRUE(loadedLook());
        }
        for (GameObject* o : {&g->gameObject(), handObject, carried, other, &rope->gameObject()})
            world->destroy(o);
        steps(1);
    }
}

TEST_F(GrappinTest, TheReelDrawsTheHandToTheHookUntilTheRopeIsShort) {
    grappin* g = makeGrappin();
    launch(g, {0.25f, 0});
    steps(5);
    // Bite a wall six metres out and hold the hook there.
    g->rb->setPosition({6, 0});
    // Stops the hook, which would otherwise drift on from x 6 during the step before the bite.
    g->rb->velocity = {};
    GameObject* wall = addBody("wall", 10, "mur", {30, 30});
    // The bite takes its count from Distance, so one step must measure the rope to the new place
    // first.
    steps(1);
    g->onCollisionEnter(contact(*wall, {{6, 0}}));
    ASSERT_GE(g->GrabCount, 500);
    steps(1);  // the rope is measured before each step's reel
    float last = g->Distance;
    int reeling = 1;
    while (!g->isGrab && reeling < 300) {
        steps(1);
        ++reeling;
        // On the step that resets the hook, the rope is no longer being reeled, so its length
        // isn't compared with the last one.
        if (!g->isGrab) {
            EXPECT_LT(g->Distance, last) << "step " << reeling;
        }
        last = g->Distance;
        EXPECT_TRUE(std::isfinite(hand->position().x));
    }
    EXPECT_TRUE(g->isGrab) << "reset once the rope is shorter than 2";
    EXPECT_GT(hand->position().x, 3) << "the hand went to the hook";
    EXPECT_LT(reeling, 60);
}

TEST_F(GrappinTest, TheReelStepGoesTowardTheHookAndStaysFinite) {
    struct Case {
        Vec2 hand, hook;
    };
    for (Case c :
         {Case{{0, 0}, {7, 0}}, Case{{3, 4}, {0, 0}}, Case{{1, 1}, {1, 1}}, Case{{0, 0}, {0.5f, 0}}}) {
        // The reel speed follows the logarithm of the distance, which is negative below 1 m and
        // minus infinity at 0. The pairs 0.5 m apart and at the same point cover these: the first
        // must not push the hand away, the second must not give a non-finite position.
        Vec2 next = grappin::reelHand(c.hand, c.hook, 10, 0.02f);
        EXPECT_TRUE(std::isfinite(next.x) && std::isfinite(next.y));
        EXPECT_LE(Vec2::distance(next, c.hook), Vec2::distance(c.hand, c.hook) + 1e-6f)
            << "never pushed away from the hook";
    }
    Vec2 next = grappin::reelHand({0, 0}, {7, 0}, 10, 0.02f);
    // At 7 m the step is 10 x ln 7 x 0.02, about 0.39 m along x.
    EXPECT_NEAR(next.x, 10 * std::log(7.0f) * 0.02f, 1e-5f);
    EXPECT_EQ(next.y, 0);
}

TEST_F(GrappinTest, AReleaseWhileTheHookIsOutIsDroppedByATimerReset) {
    grappin* g = makeGrappin();
    launch(g);
    // A second aim while the hook is still out: the release is remembered in directionChosen, and
    // would throw the hook again on its return if the reset didn't clear it.
    push(left, {0, 0.25f});
    steps(2);
    lift(left);
    steps(1);
    ASSERT_TRUE(g->directionChosen) << "kept while the hook is out";
    while (!g->isGrab) steps(1);
    EXPECT_FALSE(g->directionChosen);
    EXPECT_EQ(g->rb->velocity, Vec2{});
    // A few more steps give a leftover release the chance to launch, which the check on isGrab
    // would catch.
    steps(3);
    EXPECT_TRUE(g->isGrab) << "not thrown again";
}

TEST_F(GrappinTest, PutAwayWithTheHookOutNoRopeIsLeft) {
    grappin* g = makeGrappin();
    launch(g);
    ASSERT_TRUE(rope->gameObject().activeSelf());
    // Nothing is stepped afterwards, so the rope must be hidden and the hook brought home by the
    // deactivation alone.
    g->gameObject().setActive(false);
    EXPECT_TRUE(g->isGrab);
    EXPECT_TRUE(loadedLook());
}

}  // namespace
}  // namespace rc::test
