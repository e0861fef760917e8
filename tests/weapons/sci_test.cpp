// The circular saw: every part under it stretches five times in height for 85 steps.
#include "weapons/SCi.h"

#include "platform/physics/box_collider2d.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {
namespace {

// Fires the saw's power with a push and a lift of the stick, then reads the local scales of its
// parts as the cooldown runs down. makeSaw nests the teeth in the disc and the disc in the saw,
// which shows that the stretch reaches deeper children but not the root. The second test ends the
// power early by deactivating the saw.
class SCiTest : public WeaponTest {
  protected:
    SCi* makeSaw() {
        GameObject* o = inactive("Scie");
        o->transform().setLocalScale({1.6f, 1.6f, 1});
        o->add<Rigidbody2D>()->gravityScale = 0;
        o->add<BoxCollider2D>()->size = {1, 0.1f};
        disc = world->createObject("Lame", o);
        // Not 1, so the stretch must multiply the part's own scale: 0.8 * 5 = 4.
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
    EXPECT_EQ(disc->transform().localScale(), Vec3(0.8f, 4, 1));
    EXPECT_EQ(teeth->transform().localScale(), Vec3(1, 5, 1));
    // 220 - 84 = 136 is the last count with the parts stretched. The next step shrinks them.
    steps(84);
    EXPECT_EQ(s->Cooldown, 136);
    EXPECT_EQ(teeth->transform().localScale(), Vec3(1, 5, 1));
    steps(1);
    EXPECT_NEAR(disc->transform().localScale().y, 0.8f, 1e-6f);
    EXPECT_NEAR(teeth->transform().localScale().y, 1, 1e-6f);
    // Runs well past the end of the cooldown. A second shrink would leave the teeth at 0.2.
    steps(200);
    EXPECT_NEAR(teeth->transform().localScale().y, 1, 1e-6f) << "shrunk once only";
}

TEST_F(SCiTest, PuttingTheSawAwayMidPowerShrinksIt) {
    SCi* s = makeSaw();
    while (s->timeFirsAtt <= 101) steps(1);
    push(left, {0.25f, 0});
    steps(2);
    lift(left);
    steps(5);
    ASSERT_EQ(teeth->transform().localScale().y, 5);
    // The scale is checked with no step in between, so deactivation itself has to undo the
    // stretch.
    s->gameObject().setActive(false);
    EXPECT_NEAR(teeth->transform().localScale().y, 1, 1e-6f);
    s->gameObject().setActive(true);
    // Four of the 85 steps had passed, so 100 more would cover the normal end of the power if it
    // were still pending.
    steps(100);
    EXPECT_NEAR(teeth->transform().localScale().y, 1, 1e-6f)
        << "and the end of the power does not shrink it again";
}

}  // namespace
}  // namespace rc::test
