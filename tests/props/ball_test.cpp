/*
 * Tests a ball that a contact sets on a countdown, held in TimeDestroy and run down by the steps,
 * after which it switches itself off and shows its burst object where it was. Most tests call
 * onCollisionEnter directly so that the number of steps to the end is exact; the last one lets the
 * physics deliver the contact. The fixture keeps the latest ball and burst, and stepsUntilGone
 * measures what is left of the countdown.
 */
#include "props/ball.h"

#include <limits>

#include "props/props_fixture.h"

namespace rc::test {
namespace {

class BallTest : public PropsTest {
  protected:
    // The ball is filled in while inactive, so its activation already sees the final settings.
    // Each call replaces b and burst, and the helpers then refer to the new pair.
    ball* makeBall(bool violet = false, bool instant = false) {
        burst = inactive("Burst");
        GameObject* o = inactive("Ball");
        o->transform().setPosition({2, 4, 0});
        b = o->add<ball>();
        b->shootExplosion = burst;
        b->IsViolet = violet;
        b->InstantDestroy = instant;
        o->setActive(true);
        return b;
    }
    // Steps until the ball is gone; -1 if it is still there after `limit` steps.
    int stepsUntilGone(int limit = 20) {
        for (int i = 1; i <= limit; ++i) {
            steps(1);
            if (!b->gameObject().activeSelf()) return i;
        }
        return -1;
    }
    ball* b = nullptr;
    GameObject* burst = nullptr;
};

TEST_F(BallTest, BurstsSoonerAfterAWeaponAndAtOnceWhenSetTo) {
    struct Case {
        const char* what;
        const char* tag;
        bool instant;
        int gone;
    } cases[] = {{"plain contact", "membre", false, 4},
                 {"weapon contact", "arme", false, 3},
                 {"instant, plain", "membre", true, 1},
                 {"instant, weapon", "arme", true, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The old ball and burst go away with their world, so makeBall must follow before b or
        // burst is used again.
        fresh();
        makeBall(false, k.instant);
        steps(7);  // idle steps count below zero and change nothing
        EXPECT_TRUE(b->gameObject().activeSelf());
        b->onCollisionEnter(contact(*toucher("X", 8, k.tag)));
        EXPECT_EQ(stepsUntilGone(), k.gone);
        EXPECT_TRUE(burst->activeSelf());
        EXPECT_EQ(burst->transform().position(), Vec3(2, 4, 0));
    }
}

TEST_F(BallTest, IgnoresContactsWhileItsCountdownRuns) {
    makeBall();
    GameObject* hand = toucher("Hand", 8);
    b->onCollisionEnter(contact(*hand));
    // A plain contact allows 4 steps and 2 are used here, so 2 must remain. Had the blade
    // restarted the countdown the answer would be 3, and had the hand done so, 4.
    steps(2);
    b->onCollisionEnter(contact(*toucher("Blade", 9, "arme")));
    b->onCollisionEnter(contact(*hand));
    EXPECT_EQ(stepsUntilGone(), 2);
}

TEST_F(BallTest, ShowsNoBurstWhenVioletOrWhenTheBurstIsStillShowing) {
    makeBall(true);
    b->onCollisionEnter(contact(*toucher("Hand", 8)));
    EXPECT_EQ(stepsUntilGone(), 4);
    EXPECT_FALSE(burst->activeSelf());

    fresh();
    makeBall();
    // The burst is placed away from the ball, so that moving it would show.
    burst->transform().setPosition({-5, 0, 0});
    burst->setActive(true);
    b->onCollisionEnter(contact(*toucher("Hand", 8)));
    EXPECT_EQ(stepsUntilGone(), 4);
    EXPECT_EQ(burst->transform().position(), Vec3(-5, 0, 0)) << "a showing burst is left where it is";
}

TEST_F(BallTest, ComesBackIdleWhenSwitchedOnAgain) {
    makeBall();
    b->onCollisionEnter(contact(*toucher("Hand", 8)));
    steps(1);
    // Switched off one step into the countdown. If the count survived, the ball would vanish 3
    // steps after coming back; the -1 below means it outlasted 20.
    b->gameObject().setActive(false);
    b->gameObject().setActive(true);
    EXPECT_EQ(b->TimeDestroy, 0);
    EXPECT_EQ(stepsUntilGone(), -1);
}

TEST_F(BallTest, AnIdleCountThatHasRunForAgesStaysPutInsteadOfWrappingRound) {
    makeBall();
    // The first step reaches the lowest int and the other two must hold it there. One more
    // decrement would overflow, which is undefined for a signed int.
    b->TimeDestroy = std::numeric_limits<int>::min() + 1;
    steps(3);
    EXPECT_EQ(b->TimeDestroy, std::numeric_limits<int>::min()) << "wrapped round to the top";
    EXPECT_TRUE(b->gameObject().activeSelf());
    // Even from the lowest value a contact gives the usual 4 steps, so it sets the count rather
    // than adding to it.
    b->onCollisionEnter(contact(*toucher("Hand", 8)));
    EXPECT_EQ(stepsUntilGone(), 4);
}

TEST_F(BallTest, ARealBodyFallingOnItStartsTheCountdown) {
    makeBall();
    b->gameObject().add<BoxCollider2D>()->size = {1, 1};
    // The head's lower edge starts at 5.2 - 0.15 = 5.05 and the ball's top is at 4.5, so it has to
    // fall first. The exact step is left open.
    solid("Head", {2, 5.2f}, {0.3f, 0.3f}, 11, "tete", RigidbodyType2D::Dynamic);
    int gone = stepsUntilGone(100);
    ASSERT_GT(gone, 0);
    EXPECT_TRUE(burst->activeSelf());
}

}  // namespace
}  // namespace rc::test
