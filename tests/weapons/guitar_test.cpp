// The guitar: its three powers in turn with their colours, the effects that follow it, and the 79
// steps of locked rotation after a laser.
#include <set>

#include "platform/physics/box_collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/Guitarre.h"
#include "weapons/weapon_fixture.h"
#include "weapons/weapon_frame.h"

namespace rc::test {
namespace {

// Fires the guitar through the left stick and checks which of three child effects wakes up, what
// colour the symbol shows, and how long a laser holds the guitar's rotation. StatePower picks the
// power: a firing uses the value already there and then draws another, so tests read or set it
// before they fire. Those about the laser set it to 0 after the warm-up, which takes chance out of
// them. Cooldown then serves as the clock for the rotation lock and for how long the laser
// follows.
class GuitarTest : public WeaponTest {
  protected:
    Guitarre* makeGuitar() {
        GameObject* o = inactive("Guitarre");
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {1.5f, 0.2f};
        symbol = world->createObject("Ready", o)->add<SpriteRenderer>();
        // Each effect is a child of the guitar with its own body free of gravity, so once let go
        // it doesn't fall, and it starts inactive so that a firing is seen by its activation.
        auto effect = [&](const char* name) {
            GameObject* e = world->createObject(name, o);
            e->add<Rigidbody2D>()->gravityScale = 0;
            e->setActive(false);
            return e;
        };
        laser = effect("Laser");
        blast = effect("UpSouffle");
        notes = effect("Notes");
        auto* g = o->add<Guitarre>();
        g->maniment = 2500;
        g->leftJoystick = left;
        g->rightJoystick = right;
        g->Laser = laser;
        g->UpSouffle = blast;
        g->RandomAttackNote = notes;
        g->symboleUlt = symbol;
        o->setActive(true);
        return g;
    }
    // Waits for readiness, then a push and a release of the left stick: fires on the release step.
    void fireOnce(Guitarre* g) {
        while (g->timeFirsAtt <= 101 || g->Cooldown > 0) steps(1);
        push(left, {0.25f, 0.1f});
        steps(2);
        lift(left);
        steps(1);
    }
    SpriteRenderer* symbol = nullptr;
    GameObject *laser = nullptr, *blast = nullptr, *notes = nullptr;
};

TEST_F(GuitarTest, EachFiringUsesTheStateItShowedAndDrawsTheNext) {
    Guitarre* g = makeGuitar();
    // The order must match StatePower: 0 wakes the laser, 1 the blast and 2 the notes, and the
    // loop below compares the index with the state.
    GameObject* effectOf[] = {laser, blast, notes};
    std::set<int> seen;
    for (int shot = 0; shot < 30; ++shot) {
        while (g->timeFirsAtt <= 101 || g->Cooldown > 0) steps(1);
        // One step beyond readiness, so that the symbol has been repainted before its colour is
        // read.
        steps(1);
        int state = g->StatePower;
        ASSERT_EQ(symbol->color, weapon_frame::stateColor(state)) << "shot " << shot << ": ready colour";
        // Effects from earlier shots may still be active, so they are cleared to leave only what
        // this shot wakes.
        for (GameObject* e : effectOf) e->setActive(false);
        fireOnce(g);
        ASSERT_EQ(g->Cooldown, Guitarre::kCooldown) << "shot " << shot;
        EXPECT_EQ(symbol->color, Color::white()) << "spent";
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(effectOf[i]->activeSelf(), i == state) << "shot " << shot << ", state " << state;
        seen.insert(state);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2})) << "all three powers come up over 30 firings";
}

TEST_F(GuitarTest, TheLaserLocksTheRotationFor79StepsKeepingOtherConstraints) {
    Guitarre* g = makeGuitar();
    // A constraint that was there before the shot: the unlock must remove the rotation bit alone
    // and not reset the whole set.
    g->rb->constraints = RigidbodyConstraints2D::FreezePositionX;
    while (g->timeFirsAtt <= 101) steps(1);
    g->StatePower = 0;
    fireOnce(g);
    ASSERT_TRUE(laser->activeSelf());
    // Counting the firing step, the lock is lifted on the 79th step.
    int lockSteps = 1;
    while (g->rb->constraints & RigidbodyConstraints2D::FreezeRotation) {
        steps(1);
        ++lockSteps;
        ASSERT_LT(lockSteps, 200);
    }
    EXPECT_EQ(lockSteps, 79);
    EXPECT_EQ(g->rb->constraints, RigidbodyConstraints2D::FreezePositionX);
    // The firing step sets the full cooldown and counts as the first of the 79, so only 78 steps
    // have lowered it.
    EXPECT_EQ(g->Cooldown, Guitarre::kCooldown - 78) << "the cooldown goes on";
}

TEST_F(GuitarTest, TheLaserFollowsTheNeckWhileTheCooldownIsAbove60) {
    Guitarre* g = makeGuitar();
    while (g->timeFirsAtt <= 101) steps(1);
    g->StatePower = 0;
    fireOnce(g);
    auto offNeck = [&] {
        Vec2 d = laser->transform().position().xy() - g->transform().position().xy();
        return d.length();
    };
    // Moved each step before the physics moves the guitar: it trails by one step's travel at most.
    g->rb->velocity = {3, 0};
    const float oneStep = 3 * dt() + 1e-3f;
    // Stops at 61, so each step checked here still ends with the cooldown above 60, where the
    // laser must follow.
    while (g->Cooldown > 61) {
        steps(1);
        ASSERT_LT(offNeck(), oneStep) << "Cooldown " << g->Cooldown;
        // Adding 360 before the remainder turns a slightly negative sum into the matching angle
        // between 0 and 360.
        ASSERT_NEAR(laser->transform().rotation(),
                    std::fmod(g->transform().rotation() + Guitarre::kLaserTurn + 360, 360), 1e-2f);
    }
    // Sets the speed again, so the guitar surely moves away while the laser should stay behind.
    g->rb->velocity = {3, 0};
    steps(20);
    EXPECT_GT(offNeck(), 0.5f) << "let go once the cooldown is down to 60";
}

TEST_F(GuitarTest, ARoundEndingDuringTheLaserLeavesTheGuitarFree) {
    Guitarre* g = makeGuitar();
    while (g->timeFirsAtt <= 101) steps(1);
    g->StatePower = 0;
    fireOnce(g);
    // Well inside the 79 steps, so the rotation is still locked when the guitar is put away.
    steps(10);
    g->gameObject().setActive(false);
    // Checked with no step after the deactivation, and for the rotation bit only. A lock left
    // behind would have no later step to lift it while the guitar is inactive.
    EXPECT_EQ(g->rb->constraints & RigidbodyConstraints2D::FreezeRotation, 0);
}

}  // namespace
}  // namespace rc::test
