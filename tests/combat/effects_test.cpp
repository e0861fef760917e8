// Effect objects: lifetimes, the exploding projectile, companions, the blast and the block bubble.
#include "combat/BombEffector.h"
#include "combat/BombExplosion.h"
#include "combat/BouclierAbility.h"
#include "combat/DestroyInTime.h"
#include "combat/combat_fixture.h"
#include "combat/explosion.h"
#include "combat/explsionActiveKnockBack.h"
#include "platform/physics/circle_collider2d.h"

namespace rc::test {
namespace {

// Adds nothing to CombatTest; it gives these tests a suite name of their own, and BubbleTest
// builds on it.
class EffectsTest : public CombatTest {};

// Steps until the object goes off (or `limit` steps), counting them.
int stepsUntilOff(World& w, GameObject& o, int limit) {
    // Counts from 1, so an object that goes off during the first frame gives 1. An object still on
    // after the limit gives -1, which matches no expected count.
    for (int i = 1; i <= limit; ++i) {
        w.frame(w.time().fixedDeltaTime);
        if (!o.activeSelf()) return i;
    }
    return -1;
}

TEST_F(EffectsTest, DestroyInTimeLivesItsLifetimeAfterEveryActivation) {
    struct Case {
        int lifetime, expectedSteps;
    };
    // A lifetime of 100 lasts 100 steps, but 0 and -3 still last one: activation itself does not
    // switch the object off, the first step does.
    for (Case c : {Case{100, 100}, Case{1, 1}, Case{0, 1}, Case{-3, 1}}) {
        GameObject* o = inactive("Spark");
        // The lifetime is set while the object is still inactive, so the activation on the next
        // line already sees it.
        o->add<DestroyInTime>()->timeToDesactive = c.lifetime;
        o->setActive(true);
        EXPECT_EQ(stepsUntilOff(*world, *o, 200), c.expectedSteps) << "lifetime " << c.lifetime;
    }
    // Half-way through a life, a restart counts from 0 again.
    GameObject* o = inactive("Restarted");
    auto* life = o->add<DestroyInTime>();
    life->timeToDesactive = 10;
    o->setActive(true);
    steps(6);
    o->setActive(false);
    // Six of the ten steps are used up here. If the count carried over, the object would go off
    // after 4 more steps instead of the 10 expected below.
    o->setActive(true);
    EXPECT_EQ(life->time, 0);
    EXPECT_EQ(stepsUntilOff(*world, *o, 50), 10);
}

TEST_F(EffectsTest, ExplodingProjectileShortensItsLifeExceptOnTheGround) {
    GameObject* bomb = inactive("Bomb");
    auto* life = bomb->add<DestroyInTime>();
    life->timeToDesactive = 100;
    auto* bx = bomb->add<BombExplosion>();
    GameObject* blast = inactive("Blast");
    // The blast stays inactive until the projectile goes off, so its state at the end shows
    // whether the hand-over took place.
    bx->Explosion = blast;
    bomb->setActive(true);
    steps(5);
    ASSERT_EQ(life->time, 5);

    GameObject* ground = addBody("Ground", 10, "sol");
    GameObject* groundOtherLayer = addBody("Ledge", 0, "sol");
    GameObject* wall = addBody("Wall", 10, "mur");
    // Tag "sol" together with layer 10 is the one combination here that leaves the time alone. The
    // ledge has the tag without the layer and the wall has the layer without the tag, and both
    // shorten the life.
    bx->onCollisionEnter(contact(*ground, {{0, 0}}));
    EXPECT_EQ(life->time, 5) << "grazing the ground keeps the lifetime";
    bx->onCollisionEnter(contact(*groundOtherLayer, {{0, 0}}));
    EXPECT_EQ(life->time, 15) << "ground tag on another layer counts";
    // Such a contact multiplies the elapsed time by three: 5 becomes 15, then 45, then 135, which
    // is past the lifetime of 100. The contact does not switch the projectile off itself; that
    // waits for the next step.
    bx->onCollisionEnter(contact(*wall, {{0, 0}}));
    EXPECT_EQ(life->time, 45);
    bx->onCollisionEnter(contact(*wall, {{0, 0}}));
    EXPECT_EQ(life->time, 135) << "past its lifetime at once";

    // Moved after the last contact, so the blast must take the position the projectile has when it
    // goes off, not the one where it was hit.
    bomb->transform().setPosition({3, 4, 0});
    steps(1);
    EXPECT_FALSE(bomb->activeSelf());
    EXPECT_TRUE(blast->activeSelf()) << "the explosion shows whatever switched the projectile off";
    EXPECT_EQ(blast->transform().position(), Vec3(3, 4, 0));
}

TEST_F(EffectsTest, CompanionsComeOnWithTheirObject) {
    GameObject* fx = inactive("Fx");
    GameObject* effect = inactive("Effect");
    // The companion is assigned before its owner is activated, because activation is the moment
    // that switches it on; no step is run in this test.
    fx->add<BombEffector>()->Effet = effect;
    GameObject* kb = inactive("Kb");
    GameObject* field = inactive("Field");
    kb->add<explsionActiveKnockBack>()->KnockBack = field;
    fx->setActive(true);
    kb->setActive(true);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_TRUE(field->activeSelf());
    // Again on every activation, whatever switched the companion off meanwhile.
    effect->setActive(false);
    // The owner is still on at this point, and activating an object that is already on would be no
    // new activation, so it has to go off first.
    fx->setActive(false);
    fx->setActive(true);
    EXPECT_TRUE(effect->activeSelf());
}

TEST_F(EffectsTest, BlastGrowsUntilItReachesAFighterThenPausesOnce) {
    GameObject* o = inactive("Blast");
    auto* col = o->add<CircleCollider2D>();
    col->isTrigger = true;
    auto* ex = o->add<explosion>();
    o->setActive(true);
    // The size grows by 1 per step, and the scale is written before the size is raised. The third
    // step therefore writes 2 and then moves the size on to 3.
    steps(3);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 2) << "scale follows taille one step behind";
    EXPECT_FLOAT_EQ(ex->taille, 3);

    GameObject* arenaPiece = addBody("Rock", 10);
    // The rock on layer 10 does not stop the blast, while the part on layer 11 does and also
    // switches the blast's collider off.
    ex->onCollisionEnter(contact(*arenaPiece, {{0, 0}}));
    EXPECT_FALSE(ex->STOP);
    GameObject* fighter = addBody("Bras", 11);
    ex->onCollisionEnter(contact(*fighter, {{0, 0}}));
    EXPECT_TRUE(ex->STOP);
    EXPECT_FALSE(col->enabled());

    // The countdown runs from 200 down to 1 before growth resumes.
    steps(199);
    // 199 steps bring the countdown from 200 to 1 with the size untouched. The 200th ends the
    // pause and already grows the blast from 3 to 4.
    EXPECT_FLOAT_EQ(ex->taille, 3) << "paused";
    steps(1);
    EXPECT_FLOAT_EQ(ex->taille, 4);
    // It stops only once: later contacts change nothing.
    ex->timeToReset = 1;
    // A stop that took effect would put the countdown back to 200, so a value still at 1 shows
    // that this contact was ignored.
    ex->onTriggerEnter(*fighter->get<Collider2D>());
    EXPECT_EQ(ex->timeToReset, 1);
}

TEST_F(EffectsTest, BlastReactsToIntangiblePartsOnlyThroughTriggers) {
    GameObject* o = inactive("Blast");
    o->add<CircleCollider2D>();
    auto* ex = o->add<explosion>();
    o->setActive(true);
    GameObject* ghost = addBody("Ghost", 20);
    // Layer 20 is where overheated body parts are moved in the skinad tests. The same ghost is
    // tried through both handlers, so the handler alone makes the difference.
    ex->onCollisionEnter(contact(*ghost, {{0, 0}}));
    EXPECT_FALSE(ex->STOP);
    ex->onTriggerEnter(*ghost->get<Collider2D>());
    EXPECT_TRUE(ex->STOP);
    EXPECT_EQ(ex->timeToReset, 200);
}

class BubbleTest : public EffectsTest {
  protected:
    // The shield starts at scale 4 so that the shrinking on activation can be seen. With a growth
    // of 1 per step and a maximum of 6, the size equals the number of steps until it is full.
    void SetUp() override {
        EffectsTest::SetUp();
        GameObject* o = inactive("Shield");
        o->transform().setLocalScale({4, 4, 4});
        bubble = o->add<BouclierAbility>();
        bubble->sizeMax = 6;
        bubble->growFactor = 1;
        o->setActive(true);
        weapon = addBody("Blade", 12, "arme");
    }
    float scale() const { return bubble->transform().localScale().x; }
    BouclierAbility* bubble = nullptr;
    GameObject* weapon = nullptr;
};

TEST_F(BubbleTest, GrowsFromNothingToItsMaximum) {
    EXPECT_FLOAT_EQ(scale(), 0) << "the first activation shrinks it before its base size is read";
    steps(1);
    // The base size is read in the first step, when the activation has already set the scale to 0,
    // so it is 0 and not the 4 given in SetUp.
    EXPECT_FLOAT_EQ(bubble->baseSize, 0);
    EXPECT_FLOAT_EQ(scale(), 1);
    steps(10);
    EXPECT_FLOAT_EQ(scale(), 6);
    EXPECT_TRUE(bubble->reachMaxSize);
}

TEST_F(BubbleTest, StrikesOnlyMatterOnceItIsNearlyFull) {
    steps(5);  // size 5 is not above 6 / 1.2
    EXPECT_FALSE(bubble->reachMaxSize);
    // The size 5 equals 6 / 1.2 and the comparison is strict, so the bubble does not count as full
    // yet. One more step gives 6, which passes.
    bubble->onCollisionEnter(contact(*weapon, {{0, 0}}));
    EXPECT_FLOAT_EQ(bubble->size, 5) << "struck too early: not affected at all";
    EXPECT_FALSE(bubble->attackedShield);

    steps(1);
    ASSERT_TRUE(bubble->reachMaxSize);
    GameObject* fist = addBody("Fist", 11, "membre");
    bubble->onCollisionEnter(contact(*fist, {{0, 0}}));
    EXPECT_FLOAT_EQ(bubble->size, 6) << "only weapons strike the bubble";

    // One strike takes 1 off the size, 6 to 5, and marks the bubble as struck. That mark is what
    // holds it at 5 during the steps that follow.
    bubble->onCollisionEnter(contact(*weapon, {{0, 0}}));
    EXPECT_TRUE(bubble->attackedShield);
    EXPECT_FLOAT_EQ(scale(), 5);
    steps(5);
    EXPECT_FLOAT_EQ(scale(), 5) << "a struck bubble grows no more";
    // Seven more strikes on a size of 5 would give -2. The size stops at 0 because a negative
    // scale would mirror the bubble.
    for (int i = 0; i < 7; ++i) bubble->onCollisionEnter(contact(*weapon, {{0, 0}}));
    EXPECT_FLOAT_EQ(scale(), 0) << "never turned inside out";

    // Switching off and on clears both flags and the size, so a bubble worn down to 0 can grow
    // again.
    bubble->gameObject().setActive(false);
    bubble->gameObject().setActive(true);
    EXPECT_FALSE(bubble->attackedShield);
    EXPECT_FALSE(bubble->reachMaxSize);
    steps(1);
    EXPECT_FLOAT_EQ(scale(), 1) << "raised again, it grows again from nothing";
}

}  // namespace
}  // namespace rc::test
