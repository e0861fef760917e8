// The bow: arrows and the draw sound, the drawn string, the ghostly dash and its restore, and a
// bow whose arm parts are missing.
#include "weapons/Arc.h"

#include "platform/physics/hinge_joint2d.h"
#include "weapons/shooter_fixture.h"

namespace rc::test {
namespace {

// Tests share a fighter root and its trunk, which stay null until makeBow fills them, so each test
// calls it before reading perso or corps.
class ArcTest : public ShooterTest {
  protected:
    // Builds the fighter first and hangs the bow under it as a child, so the findChild calls on
    // perso reach the trunk, the shield and the bow alike. Activation comes last, once the
    // references and the arrow pool are in place. Without arms, three references stay null while
    // BrasCorrection is still set, which limits the error to the arm fields.
    Arc* makeBow(bool withArms = true) {
        perso = world->createObject("Perso");
        corps = addBody("Corps", 8, "pointfaible", {}, perso);
        corps->add<SpriteRenderer>();
        GameObject* bubble = world->createObject("Bouclier", perso);
        bubble->setLayer(9);
        // Half transparent on purpose: a restore that wrote a fixed alpha of 1 would pass for the
        // trunk but fail here.
        bubble->add<SpriteRenderer>()->color = {1, 1, 1, 0.5f};
        GameObject* forearm = addBody("Avant Bras 2", 8, "membre", {}, perso);
        forearm->add<HingeJoint2D>();
        // Set off from both string ends, so a straight string and one pulled to the hand cannot
        // give the same point.
        GameObject* hand = addBody("Main 2", 8, "membre", {0.3f, 0.4f}, perso);
        GameObject* other = addBody("Avant Bras", 8, "membre", {}, perso);

        GameObject* o = weaponObject("Arc", false);
        o->tag = "arme";
        o->setParent(perso);
        Arc* a = o->add<Arc>();
        a->leftJoystick = left;
        a->rightJoystick = right;
        a->gunsprite = o->get<SpriteRenderer>();
        a->SuperBullet = pool("Fleche", 3);
        a->Speed = 12;
        if (withArms) {
            a->AvantBras = forearm;
            a->Bras = hand;
            a->AvantBras2 = other;
        }
        a->BrasCorrection = forearm;
        a->AttachFil1 = world->createObject("Fil 1", o);
        a->AttachFil1->transform().setLocalPosition({0, 0.8f, 0});
        a->AttachFil2 = world->createObject("Fil 2", o);
        a->AttachFil2->transform().setLocalPosition({0, -0.8f, 0});
        a->ArcFil = world->createObject("Corde", o)->add<LineRenderer>();
        a->PlayerParent = perso;
        a->Corps = corps;
        a->dash = 5;
        a->PowerAbility = clip("draw");
        o->setActive(true);
        return a;
    }
    GameObject* perso = nullptr;
    GameObject* corps = nullptr;
};

// CoolDownShoot counts up from 0 at each arrow. The draw sound belongs to a count of 35, so it
// follows the arrows of steps 101 and 151 but has no place before the first, which makes two
// sounds for three arrows.
TEST_F(ArcTest, ArrowsEveryFiftyStepsWithTheDrawSoundOnlyWhenHeldAtThirtyFive) {
    Arc* a = makeBow();
    EXPECT_TRUE(a->BrasCorrection->get<HingeJoint2D>()->useLimits);
    EXPECT_EQ(a->BrasCorrection->get<HingeJoint2D>()->limits, (JointAngleLimits2D{-1, 1}));
    push(left, {0, 0.25f});
    std::vector<int> loosed;
    // Stopping at 202 takes in the third arrow at 201 and ends well before the next draw sound, so
    // the sound count stays at two.
    for (int step = 1; step <= 202; ++step) {
        steps(1);
        if (a->CoolDownShoot == 0) {
            loosed.push_back(step);
            EXPECT_EQ(a->Cooldown, 30);
        }
    }
    EXPECT_EQ(loosed, (std::vector<int>{101, 151, 201}));
    EXPECT_EQ(soundsPlayed(), 2) << "the first arrow after the pause comes without its draw sound";
    GameObject* first = a->SuperBullet[0].get();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_GT(first->get<Rigidbody2D>()->velocity.y, 0) << "along the bow's own y axis";
}

TEST_F(ArcTest, TheStringIsStraightUntilTheBowIsDrawnAgain) {
    Arc* a = makeBow();
    push(left, {0.25f, 0});
    // A step is taken before the counter is read, so a 0 already there at the start cannot end the
    // wait.
    do steps(1);
    while (a->CoolDownShoot != 0);  // the first arrow
    steps(1);
    Vec3 top = a->AttachFil1->transform().position();
    EXPECT_EQ(a->ArcFil->getPosition(1).xy(), top.xy()) << "straight";
    EXPECT_FLOAT_EQ(a->ArcFil->getPosition(1).z, -2);
    // Brings the count to about 31 of the 50 between arrows, late enough for the hand to hold the
    // string.
    steps(30);
    EXPECT_EQ(a->ArcFil->getPosition(1).xy(), a->Bras->transform().position().xy()) << "pulled to the hand";
}

TEST_F(ArcTest, TheDashMakesTheFighterGhostlyForSixtyStepsThenGivesEachPartItsOwnLayer) {
    Arc* a = makeBow();
    warmUp(a);
    pushAndRelease(left, {0.25f, 0});
    ASSERT_EQ(a->CooldownUlt, 200);
    EXPECT_GT(corps->get<Rigidbody2D>()->velocity.x, 0) << "the body dashes along the aim";
    for (const char* name : {"Corps", "Bouclier"}) {
        GameObject* o = perso->findChild(name);
        EXPECT_EQ(o->layer(), 20) << name;
        EXPECT_FLOAT_EQ(o->get<SpriteRenderer>()->color.a, 0.35f) << name;
    }
    EXPECT_EQ(a->gameObject().layer(), 9) << "the bow itself stays a weapon";
    // 59 steps and then one more pin the end of the ghost state to exactly the 60th step.
    steps(59);
    EXPECT_EQ(corps->layer(), 20) << "still ghostly after 59 steps";
    steps(1);
    struct Case {
        const char* name;
        int layer;
        float alpha;
    };
    // The expected values differ from part to part, so one common layer or alpha given to all of
    // them would fail.
    for (Case c : {Case{"Corps", 8, 1}, Case{"Bouclier", 9, 0.5f}, Case{"Arc", 9, 1}}) {
        GameObject* o = perso->findChild(c.name);
        EXPECT_EQ(o->layer(), c.layer) << c.name;
        EXPECT_FLOAT_EQ(o->get<SpriteRenderer>()->color.a, c.alpha) << c.name;
    }
}

TEST_F(ArcTest, ARoundThatEndsDuringTheDashLeavesNoGhost) {
    Arc* a = makeBow();
    warmUp(a);
    pushAndRelease(left, {0.25f, 0});
    ASSERT_EQ(corps->layer(), 20);
    // No step runs between the dash and this call, so the restore has to come from the switching
    // off itself and not from the countdown.
    a->gameObject().setActive(false);
    EXPECT_EQ(corps->layer(), 8);
    EXPECT_FLOAT_EQ(corps->get<SpriteRenderer>()->color.a, 1);
}

TEST_F(ArcTest, MissingArmsAreAContentErrorNotACrash) {
    Arc* a = makeBow(false);
    ASSERT_TRUE(world->loadError());
    EXPECT_NE(world->loadError()->text().find("Arc.AvantBras"), std::string::npos)
        << world->loadError()->text();
    push(left, {0.25f, 0});
    // The arrow leaves at step 101 as with arms, and 150 - 101 gives the count of 49 checked next.
    steps(150);
    EXPECT_EQ(a->CoolDownShoot, 49) << "it still shoots";
}

}  // namespace
}  // namespace rc::test
