// The iron hand: its three powers in turn with their colours, the flame-thrower's puffs and its
// rotation lock, the flight's push and shorter cooldown, the laser along the aim, and a round that
// ends mid-power.
#include <set>
#include <vector>

#include "platform/physics/box_collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/IronHand.h"
#include "weapons/weapon_fixture.h"
#include "weapons/weapon_frame.h"

namespace rc::test {
namespace {

// Notes the iron hand's cooldown each time the object it sits on is (re)started.
class StartLog : public Behaviour {
    RC_CLASS(StartLog)
  public:
    IronHand* hand = nullptr;
    std::vector<int> at;
    // The hand is still null when the component is added, so a start before makeHand has set it is
    // left out of the log.
    void onEnable() override {
        if (hand) at.push_back(hand->Cooldown);
    }
};

// Gives the iron hand a torso to push, an indicator to colour and four effects to switch on.
// StatePower picks the power: 0 the flame-thrower, 1 the flight, 2 the laser. Tests of a single
// power choose it through fireState, while the first test takes the states as the hand draws them.
// From the release onwards the tests follow Cooldown, which times the puffs, the rotation lock and
// the end of the flight.
class IronHandTest : public WeaponTest {
  protected:
    IronHand* makeHand() {
        GameObject* o = inactive("IronHand");
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {1, 0.5f};
        indic = world->createObject("Indic", o)->add<SpriteRenderer>();
        torso = addBody("Corps", 8);
        // The push check in the flight test counts on a mass of 1, where force times time is
        // directly the gain in speed.
        torso->get<Rigidbody2D>()->mass = 1;
        // The effects are children of the hand and start switched off, so one found active later
        // was switched on by a firing.
        auto effect = [&](const char* name, bool body) {
            GameObject* e = world->createObject(name, o);
            if (body) e->add<Rigidbody2D>()->gravityScale = 0;
            e->setActive(false);
            return e;
        };
        laser = effect("Laser", true);
        flame = effect("Flamme", false);
        puff = effect("FlammeEffect", true);
        jet = effect("Propulsion", false);
        auto* h = o->add<IronHand>();
        h->maniment = 0;  // the hand holds still, so the effects are easy to follow
        h->leftJoystick = left;
        h->rightJoystick = right;
        h->Laser = laser;
        h->Flamme = flame;
        h->FlammeEffect = puff;
        h->Propulsion = jet;
        h->Corps = torso->get<Rigidbody2D>();
        h->Indic = indic;
        o->setActive(true);
        // The log sits on the puff, so every restart of the puff notes the cooldown at that
        // moment.
        puffs = puff->add<StartLog>();
        puffs->hand = h;
        return h;
    }
    void fireState(IronHand* h, int state, Vec2 aim = {0.25f, 0}) {
        while (h->timeFirsAtt <= 101 || h->Cooldown > 0) steps(1);
        // Set after the wait and before the push, so that it replaces the state the hand had drawn
        // and both the ready colour and the firing use it.
        h->StatePower = state;
        push(left, aim);
        steps(2);
        ASSERT_EQ(indic->color, (Color{weapon_frame::stateColor(state).r, weapon_frame::stateColor(state).g,
                                       weapon_frame::stateColor(state).b, 0.9f}));
        lift(left);
        steps(1);
        ASSERT_EQ(indic->color, (Color{1, 1, 1, 0.5f})) << "spent";
    }
    SpriteRenderer* indic = nullptr;
    GameObject *torso = nullptr, *laser = nullptr, *flame = nullptr, *puff = nullptr, *jet = nullptr;
    StartLog* puffs = nullptr;
};

TEST_F(IronHandTest, EachFiringUsesTheStateItShowedAndDrawsTheNext) {
    IronHand* h = makeHand();
    // Ordered by state, so that effectOf[state] is the effect that power must switch on; the loop
    // below relies on it.
    GameObject* effectOf[] = {flame, jet, laser};
    std::set<int> seen;
    for (int shot = 0; shot < 30; ++shot) {
        while (h->timeFirsAtt <= 101 || h->Cooldown > 0) steps(1);
        // An effect left on by an earlier shot would otherwise pass for this shot's, or fail the
        // check that the other two are off.
        for (GameObject* e : effectOf) e->setActive(false);
        // Read before the release, because firing already draws the state of the next shot.
        int state = h->StatePower;
        push(left, {0.25f, 0});
        steps(2);
        Color ready = weapon_frame::stateColor(state);
        ready.a = 0.9f;
        ASSERT_EQ(indic->color, ready) << "shot " << shot << ": ready colour";
        lift(left);
        steps(1);
        EXPECT_EQ(indic->color, (Color{1, 1, 1, 0.5f})) << "spent";
        EXPECT_EQ(h->Cooldown, state == 1 ? IronHand::kFlightCooldown : IronHand::kCooldown)
            << "shot " << shot;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(effectOf[i]->activeSelf(), i == state) << "shot " << shot << ", state " << state;
        seen.insert(state);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2})) << "all three powers come up over 30 firings";
}

TEST_F(IronHandTest, TheFlameThrowerPuffsEvery15StepsAndLocksTheRotationUntil125) {
    IronHand* h = makeHand();
    fireState(h, 0);
    EXPECT_EQ(h->Cooldown, IronHand::kCooldown);
    EXPECT_TRUE(flame->activeSelf());
    EXPECT_EQ(h->rb->constraints, RigidbodyConstraints2D::FreezeRotation);
    // Stops one step short of the release, at Cooldown 126, to pin the exact step on which the
    // rotation comes free.
    steps(IronHand::kCooldown - IronHand::kRotationFreeAt - 1);
    EXPECT_EQ(h->rb->constraints, RigidbodyConstraints2D::FreezeRotation) << "Cooldown 126";
    steps(1);
    EXPECT_EQ(h->rb->constraints, RigidbodyConstraints2D::None) << "Cooldown 125";
    while (h->Cooldown > 0) steps(1);
    // Every multiple of 15 from 135 down to 30, eight puffs in all; none starts at 15 or 0.
    EXPECT_EQ(puffs->at, (std::vector<int>{135, 120, 105, 90, 75, 60, 45, 30}));
    // The log still holds the 30, since the puff is started before it is put out.
    EXPECT_FALSE(puff->activeSelf()) << "the puff at 30 is put out at once";
    EXPECT_FALSE(flame->activeSelf());
    EXPECT_FALSE(h->flametrow);
}

TEST_F(IronHandTest, TheFlightLiftsWhenAimingDownAndPressesWhenAimingUpFor80Steps) {
    // Each aim gets a new hand and a new torso, so no speed or cooldown carries over from the
    // first.
    for (float aimY : {-0.25f, 0.25f}) {
        IronHand* h = makeHand();
        Rigidbody2D* body = torso->get<Rigidbody2D>();
        fireState(h, 1, {0, aimY});
        EXPECT_EQ(h->Cooldown, IronHand::kFlightCooldown);
        EXPECT_TRUE(jet->activeSelf());
        // Clears the speed gained so far, so that only the ten steps that follow are measured.
        body->velocity = {};
        steps(10);
        // The push goes against the aim, so -aimY times the speed is positive both ways: aiming
        // down at -0.25 must give an upward speed. The bound asks for five steps' worth of force
        // out of the ten, a minimum rather than an exact value.
        EXPECT_GT(-aimY * body->velocity.y, 0.25f * 5 * dt() * IronHand::kFlightForce) << "aim " << aimY;
        while (h->Cooldown > IronHand::kFlightEndsAt) steps(1);
        EXPECT_FALSE(jet->activeSelf());
        EXPECT_FALSE(h->Flight);
        // Cleared again, so that a speed near 0 after five steps means nothing pushes any more.
        // This also needs a torso that does not fall by itself.
        body->velocity = {};
        steps(5);
        EXPECT_NEAR(body->velocity.y, 0, 1e-3f) << "no push after the flight";
    }
}

TEST_F(IronHandTest, TheLaserIsShotAlongTheAim) {
    IronHand* h = makeHand();
    fireState(h, 2, {0, 0.25f});
    EXPECT_EQ(h->Cooldown, IronHand::kCooldown);
    ASSERT_TRUE(laser->activeSelf());
    Vec2 v = laser->get<Rigidbody2D>()->velocity;
    // Only a lower bound: the test fixes the direction of the shot and that it is fast, not its
    // exact speed.
    EXPECT_GT(v.y, 10);
    EXPECT_NEAR(v.x, 0, 1e-3f);
}

TEST_F(IronHandTest, ARoundEndingMidPowerLeavesTheHandFreeAndTheEffectsOut) {
    // The two powers that hold something while they last: state 0 the rotation lock and the flame,
    // state 1 the push and the jet.
    for (int state : {0, 1}) {
        IronHand* h = makeHand();
        fireState(h, state);
        steps(3);
        h->gameObject().setActive(false);
        EXPECT_EQ(h->rb->constraints, RigidbodyConstraints2D::None) << "state " << state;
        // Checks the effects' own switches. As children of the hand they are out of play along
        // with it, but one left on would come back when the hand does.
        EXPECT_FALSE(flame->activeSelf()) << "state " << state;
        EXPECT_FALSE(jet->activeSelf()) << "state " << state;
        EXPECT_FALSE(h->flametrow || h->Flight) << "state " << state;
    }
}

}  // namespace
}  // namespace rc::test
