/*
 * Makes 200 spinners and checks what each draws on activation: sens, from -5 to 4, which negates
 * turnSpeed when it is 1 or more.
 */
#include "combat/combat_fixture.h"
#include "match/roundGo.h"

namespace rc::test {
namespace {

class RoundGoTest : public CombatTest {};

TEST_F(RoundGoTest, StillFor150StepsThenTurnsEitherWay) {
    int reversed = 0;
    for (int i = 0; i < 200; ++i) {
        GameObject* o = inactive("Moulin");
        auto* r = o->add<roundGo>();
        r->turnSpeed = 2;
        o->setActive(true);
        ASSERT_GE(r->sens, -5);
        ASSERT_LE(r->sens, 4);
        EXPECT_EQ(r->turnSpeed, r->sens >= 1 ? -2 : 2);
        reversed += r->sens >= 1;
        if (i == 0) {
            steps(150);
            EXPECT_FLOAT_EQ(o->transform().localRotation(), 0);
            steps(3);
            EXPECT_FLOAT_EQ(mathf::deltaAngle(0, o->transform().localRotation()), 3 * r->turnSpeed);
        }
        world->destroy(o);
    }
    // Four of the ten values from -5 to 4 are 1 or more; the margin lets 60 to 100 of the 200
    // reverse.
    EXPECT_NEAR(reversed / 200.0, 0.4, 0.1) << "the other way four times in ten";
}

}  // namespace
}  // namespace rc::test
