// The boxing gloves: arming on the cooldown's last two counts with a release whenever, the free hand
// steered only near the ground, the rocket punch (flight, hidden gloves, two punch jets) and a round
// that ends mid-power.
#include "weapons/Gauntlet.h"
#include "platform/physics/collider2d.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

// Sets up a pair of gloves with the hand, holder, flames and jets they drive, then plays the stick
// one step at a time. The tests follow two counters: Cooldown decides when a push may arm the
// power, and UltTime, started by the release, decides what the gloves, flames and jets do at each
// moment. The member pointers refer to the pair made last, so a test that calls makeGloves again
// loses its handle on the earlier pair.
class GauntletTest : public WeaponTest {
  protected:
    // `x` sets a fresh pair beside the ones a test made before.
    Gauntlet* makeGloves(float x = 0) {
        hand = addBody("Main 2", 8, "membre", {3 + x, 0})->get<Rigidbody2D>();
        GameObject* steering = inactive("Steering");
        holder = steering->add<PlayerDirection>();
        holder->setEnabled(false);  // ColTime stays what a test sets
        steering->setActive(true);

        // Everything is wired while the glove is inactive, because its activation at the end
        // already uses these references, for instance to switch the hinge on.
        GameObject* o = inactive("Punch1");
        o->setLayer(9);
        o->tag = "arme";
        o->transform().setPosition({x, 5, 0});
        o->add<Rigidbody2D>()->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {0.4f, 0.4f};
        o->add<SpriteRenderer>();
        glove = o;
        grab = o->add<HingeJoint2D>();
        grab->connectedBody = addBody("bout", 8, "membre", {x, 5})->get<Rigidbody2D>();
        // Left off here so that the first test can show that it is the glove's own start that
        // takes hold of the hand.
        grab->setEnabled(false);
        other = addBody("Gant 2", 9, "arme", {x + 1, 5}, o);
        other->add<SpriteRenderer>();
        // Looping over the addresses of the members lets one body fill both. The first flame hangs
        // on this glove, the second on the other one.
        for (GameObject** flame : {&flame1, &flame2}) {
            *flame = world->createObject("Jet", flame == &flame1 ? o : other);
            (*flame)->setActive(false);
        }
        for (GameObject** jet : {&jet1, &jet2}) {
            *jet = addBody("Punch Jet", 9, "arme", {}, o);
            (*jet)->setActive(false);
        }
        auto* g = o->add<Gauntlet>();
        // The expected speeds in the tests are worked out from these two values: 12 for the rocket
        // flight and 17 for the free hand.
        g->speed = 12;
        g->speedMain = 17;
        g->leftJoystick = left;
        g->rightJoystick = right;
        g->BoomGrab = grab;
        g->AutreMain = &hand->gameObject();
        g->AutreGloves = other;
        g->imageGant = o->get<SpriteRenderer>();
        g->autreImageGant = other->get<SpriteRenderer>();
        g->Directionplayer = holder;
        g->Propulse1 = flame1;
        g->Propulse2 = flame2;
        g->PunchJet1 = jet1;
        g->PunchJet2 = jet2;
        o->setActive(true);
        return g;
    }
    // Waits out the warm-up, arms with a push on one step and fires with the release on the next.
    // The ASSERT ends only this helper, so a caller carries on after a failure here.
    void fire(Gauntlet* g, Vec2 aim) {
        while (g->timeFirsAtt <= 101) steps(1);
        push(left, aim);
        steps(1);
        lift(left);
        steps(1);
        ASSERT_EQ(g->Cooldown, Gauntlet::kCooldown) << "set on the firing step";
    }
    // Both the picture and the collider must be on; one of them being off is enough to count as
    // not shown.
    static bool shown(GameObject* o) {
        return o->get<SpriteRenderer>()->enabled() && o->get<Collider2D>()->enabled();
    }
    static Color tint(GameObject* o) { return o->get<SpriteRenderer>()->color; }

    Rigidbody2D* hand = nullptr;
    PlayerDirection* holder = nullptr;
    HingeJoint2D* grab = nullptr;
    GameObject *glove = nullptr, *other = nullptr;
    GameObject *flame1 = nullptr, *flame2 = nullptr, *jet1 = nullptr, *jet2 = nullptr;
};

TEST_F(GauntletTest, ArmsOnlyOnTheCooldownsLastTwoCountsAndFiresOnALaterRelease) {
    Gauntlet* g = makeGloves();
    EXPECT_TRUE(grab->enabled()) << "the glove is taken in the hand at creation";
    fire(g, {0.25f, 0});
    EXPECT_EQ(tint(glove), Color::black());
    EXPECT_EQ(tint(other), Color::black());

    // The stick is pushed through the end of the cooldown: nothing arms while it reads 2 or more.
    push(left, {0, 0.25f});
    while (g->Cooldown > 2) {
        steps(1);
        ASSERT_FALSE(g->PowerhitReady) << "Cooldown " << g->Cooldown;
    }
    // The loop leaves Cooldown at 2. This step reads 2 and counts down to 1 without arming; the
    // next reads 1, arms and counts down to 0.
    steps(1);
    EXPECT_EQ(g->Cooldown, 1);
    EXPECT_FALSE(g->PowerhitReady) << "the step that read 2";
    EXPECT_EQ(tint(glove), Color::white()) << "white when the cooldown reaches 1";
    EXPECT_EQ(tint(other), Color::white());
    steps(1);
    EXPECT_TRUE(g->PowerhitReady) << "the step that read 1";
    EXPECT_EQ(g->Cooldown, 0);
    steps(40);
    EXPECT_EQ(g->Cooldown, 0) << "never below 0";
    lift(left);
    steps(1);
    EXPECT_EQ(g->Cooldown, Gauntlet::kCooldown) << "released 40 steps after arming";
    // The firing step already takes one off UltTime, so the full value is not seen after it.
    EXPECT_EQ(g->UltTime, Gauntlet::kUltTime - 1);
    // The stick was pushed by only 0.25, yet the stored aim has length 1: the direction counts,
    // not how far the stick went.
    EXPECT_EQ(g->power, (Vec2{0, 1}));

    // A weapon that has sat ready arms at 0 just the same; a lift without a push fires nothing.
    while (g->Cooldown > 0) steps(1);
    // The stick was already released before this wait, so the lift that follows has no push to
    // answer.
    steps(20);
    lift(left);
    steps(1);
    EXPECT_EQ(g->Cooldown, 0);
    push(left, {-0.25f, 0});
    steps(1);
    EXPECT_TRUE(g->PowerhitReady);
    lift(left);
    steps(1);
    EXPECT_EQ(g->Cooldown, Gauntlet::kCooldown);
}

TEST_F(GauntletTest, TheFreeHandFollowsTheAimOnlyWhileTheHolderIsNearTheGround) {
    struct Case {
        int colTime;
        bool steered;
    } cases[] = {{0, false}, {-5, false}, {1, true}, {60, true}};
    float x = 0;
    for (const Case& c : cases) {
        // Pairs stand at x = 10, 20, 30 and 40, since the earlier ones stay in the world and could
        // otherwise collide with the new one.
        makeGloves(x += 10);
        holder->ColTime = c.colTime;
        push(left, {0.25f, 0});
        steps(1);  // the aim of this step moves the hand on the next
        Vec2 before = hand->position();
        steps(1);
        float moved = hand->position().x - before.x;
        // The free hand moves at speedMain / 1.7, here 17 / 1.7 = 10 units a second, for one step.
        // A ColTime of 0 or below gives no movement at all.
        float expected = c.steered ? 17 / 1.7f * dt() : 0;
        EXPECT_NEAR(moved, expected, 1e-4f) << "ColTime " << c.colTime;
        EXPECT_NEAR(hand->position().y, before.y, 1e-4f) << "ColTime " << c.colTime;
    }
}

TEST_F(GauntletTest, TheRocketPunchFliesHidesTheGlovesAndFiresTwoJetsAlongTheAim) {
    Gauntlet* g = makeGloves();
    grab->setEnabled(false);  // free gloves, so the flight shows as clean velocities
    Vec2 aim = Vec2{0.25f, 0.25f}.normalized();
    fire(g, {0.25f, 0.25f});
    ASSERT_EQ(g->UltTime, Gauntlet::kUltTime - 1);
    steps(1);
    // The other glove flies at the full speed of 12 and this one at 12 / 1.2 = 10, both along the
    // unit aim.
    EXPECT_NEAR((other->get<Rigidbody2D>()->velocity - aim * 12).length(), 0, 1e-3f) << "the other glove";
    EXPECT_NEAR((glove->get<Rigidbody2D>()->velocity - aim * 10).length(), 0, 1e-3f) << "this one, 1/1.2";

    Vec2 glovesGap;  // as the gloves were when the jets left
    while (g->UltTime > 0) {
        int ult = g->UltTime;
        // Hidden from kPunchAt down to the count just above kBackAt; at kBackAt itself the gloves
        // are back.
        bool hidden = ult <= Gauntlet::kPunchAt && ult > Gauntlet::kBackAt;
        ASSERT_EQ(shown(glove), !hidden) << "UltTime " << ult;
        ASSERT_EQ(shown(other), !hidden) << "UltTime " << ult;
        ASSERT_EQ(g->glovesShown(), !hidden) << "UltTime " << ult;
        ASSERT_EQ(flame1->activeSelf() && flame2->activeSelf(), ult > Gauntlet::kPunchAt)
            << "UltTime " << ult;
        if (ult == Gauntlet::kPunchAt) {
            for (GameObject* jet : {jet1, jet2}) {
                ASSERT_TRUE(jet->activeSelf());
                Vec2 v = jet->get<Rigidbody2D>()->velocity;
                // The jet gets a push of 25 along the aim, divided by its mass, so a heavier jet
                // leaves more slowly.
                EXPECT_NEAR((v - aim * 25 / jet->get<Rigidbody2D>()->mass).length(), 0, 1e-3f);
                // The aim points at 45 degrees and the jet is turned a further 90, giving 135.
                EXPECT_NEAR(jet->transform().rotation(), 45 + 90, 1e-3f);
            }
            Vec2 gap = (jet2->transform().position() - jet1->transform().position()).xy();
            EXPECT_NEAR((gap - glovesGap).length(), 0, 1e-3f) << "each jet leaves from its own glove";
        }
        // Noted before the step, so when UltTime reaches kPunchAt it still holds the gap from the
        // step before, which is what the jets are compared with.
        glovesGap = (other->transform().position() - glove->transform().position()).xy();
        steps(1);
    }
    EXPECT_TRUE(shown(glove) && shown(other));
}

TEST_F(GauntletTest, ARoundEndingMidPowerGivesBackVisibleSolidGloves) {
    for (int after : {3, 40}) {  // during the flight, and while the gloves are hidden
        Gauntlet* g = makeGloves(after);
        fire(g, {0.25f, 0});
        steps(after);
        ASSERT_EQ(g->glovesShown(), after < 30) << after;
        glove->setActive(false);
        // Only this glove was put away, yet the other one must be restored too. No step runs in
        // between, so the deactivation itself does the work.
        EXPECT_TRUE(shown(glove)) << after;
        EXPECT_TRUE(shown(other)) << after;
        for (GameObject* o : {flame1, flame2, jet1, jet2}) EXPECT_FALSE(o->activeSelf()) << after;
        EXPECT_EQ(g->UltTime, 0) << after;

        glove->setActive(true);
        // Long enough for a leftover countdown to show itself by hiding the gloves or sending out
        // a jet.
        steps(60);
        EXPECT_TRUE(shown(glove) && shown(other)) << "the power does not resume, " << after;
        EXPECT_FALSE(jet1->activeSelf()) << after;
    }
}

}  // namespace
}  // namespace rc::test
