// The circular saw: every part under it stretches five times in height, growing over a few steps,
// for 85 steps.
#include "weapons/SCi.h"

#include "platform/physics/box_collider2d.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

// Fires a saw made of three nested objects and follows the heights of the two lower ones through
// growth, hold and shrinking. The levels have different scales, which shows whether a part returns
// to its own height. Both tests let the warm-up pass, release the stick and then count steps from
// that release, which also starts the cooldown.
class SCiTest : public WeaponTest {
  protected:
    SCi* makeSaw() {
        GameObject* o = inactive("Scie");
        o->transform().setLocalScale({1.6f, 1.6f, 1});
        o->add<Rigidbody2D>()->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {1, 0.1f};
        disc = world->createObject("Lame", o);
        disc->transform().setLocalScale({0.8f, 0.8f, 1});
        disc->add<BoxCollider2D>()->size = {0.9f, 0.9f};
        teeth = world->createObject("Dents", disc);
        SCi* s = o->add<SCi>();
        s->maniment = 1500;
        s->leftJoystick = left;
        s->rightJoystick = right;
        o->setActive(true);
        return s;
    }
    GameObject *disc = nullptr, *teeth = nullptr;
};

TEST_F(SCiTest, ThePartsStretchFiveTimesInHeightFor85StepsAndComeBack) {
    SCi* s = makeSaw();
    while (s->timeFirsAtt <= 101) steps(1);
    push(left, {0.25f, 0});
    steps(2);
    lift(left);
    steps(1);
    ASSERT_EQ(s->Cooldown, 220);
    EXPECT_EQ(s->transform().localScale(), Vec3(1.6f, 1.6f, 1)) << "the saw's own object keeps its scale";
    float first = teeth->transform().localScale().y;
    EXPECT_GT(first, 1);
    EXPECT_LT(first, 2) << "the blade grows over several steps instead of opening at full length";
    float last = first;
    // The release step was already the first step of growth, so kGrowSteps - 1 remain.
    for (int i = 1; i < SCi::kGrowSteps; ++i) {
        steps(1);
        EXPECT_GT(teeth->transform().localScale().y, last) << "step " << i;
        last = teeth->transform().localScale().y;
    }
    // Each part is stretched in its own local scale: 0.8 * 5 = 4 for the disc and 1 * 5 = 5 for
    // the teeth.
    EXPECT_NEAR(disc->transform().localScale().y, 4, 1e-4f);
    EXPECT_NEAR(teeth->transform().localScale().y, 5, 1e-4f);
    EXPECT_EQ(disc->transform().localScale().x, 0.8f) << "only the height changes";
    // Together with the loop this makes 84 steps since the release, hence 220 - 84 = 136; the next
    // step is the 85th.
    steps(84 - (SCi::kGrowSteps - 1));
    EXPECT_EQ(s->Cooldown, 136);
    EXPECT_NEAR(teeth->transform().localScale().y, 5, 1e-4f);
    steps(1);
    EXPECT_NEAR(disc->transform().localScale().y, 0.8f, 1e-6f);
    EXPECT_NEAR(teeth->transform().localScale().y, 1, 1e-6f);
    // Runs past the rest of the cooldown; a second shrinking would leave the teeth at 0.2.
    steps(200);
    EXPECT_NEAR(teeth->transform().localScale().y, 1, 1e-6f) << "shrunk once only";
}

TEST_F(SCiTest, PuttingTheSawAwayMidPowerShrinksIt) {
    for (int grown : {3, SCi::kGrowSteps + 5}) {  // while the blade still grows, and once it is long
        SCi* s = makeSaw();
        while (s->timeFirsAtt <= 101) steps(1);
        push(left, {0.25f, 0});
        steps(2);
        lift(left);
        steps(grown);
        ASSERT_GT(teeth->transform().localScale().y, 1.5f) << grown;
        s->gameObject().setActive(false);
        EXPECT_NEAR(teeth->transform().localScale().y, 1, 1e-6f) << grown;
        s->gameObject().setActive(true);
        steps(100);
        EXPECT_NEAR(teeth->transform().localScale().y, 1, 1e-6f)
            << grown << ": the end of the power neither grows nor shrinks it again";
        // Put away so that only the next saw follows the stick; makeSaw then points disc and teeth
        // at the new one.
        s->gameObject().setActive(false);
    }
}

}  // namespace
}  // namespace rc::test
