#include "props/appTimeOrCol.h"

#include "props/ball.h"
#include "props/props_fixture.h"

namespace rc::test {
namespace {

class AppTimeOrColTest : public PropsTest {
  protected:
    // "Ice" turns into "Water", a bursting ball whose activation resets its countdown.
    void make() {
        water = inactive("Water");
        waterBall = water->add<ball>();
        waterBall->IsViolet = true;
        ice = inactive("Ice");
        ice->transform().setPosition({4, 2, 0});
        a = ice->add<appTimeOrCol>();
        a->ObjectApparaitre = water;
        ice->setActive(true);
    }
    GameObject *ice = nullptr, *water = nullptr;
    appTimeOrCol* a = nullptr;
    ball* waterBall = nullptr;
};

TEST_F(AppTimeOrColTest, TurnsIntoItsReplacementOnThe30thStep) {
    make();
    steps(29);
    EXPECT_TRUE(ice->activeSelf());
    EXPECT_FALSE(water->activeSelf());
    steps(1);
    EXPECT_FALSE(ice->activeSelf());
    EXPECT_EQ(a->time, 0);
    EXPECT_TRUE(water->activeSelf());
    EXPECT_EQ(water->transform().position(), Vec3(4, 2, 0));
}

TEST_F(AppTimeOrColTest, AContactTurnsItAtOnceAndTheReplacementStartsAfresh) {
    make();
    // The replacement is already showing, mid-countdown: it is switched off and on again.
    water->setActive(true);
    waterBall->TimeDestroy = 3;
    steps(10);
    a->onCollisionEnter(contact(*toucher("Floor", 10, "sol")));
    EXPECT_FALSE(ice->activeSelf());
    EXPECT_EQ(a->time, 0);
    EXPECT_TRUE(water->activeSelf());
    EXPECT_EQ(water->transform().position(), Vec3(4, 2, 0));
    EXPECT_EQ(waterBall->TimeDestroy, 0) << "its activation rules ran again";
}

TEST_F(AppTimeOrColTest, TwoThatNameEachOtherTakeTurns) {
    GameObject* on = inactive("LaserOn");
    GameObject* off = inactive("LaserOff");
    on->add<appTimeOrCol>()->ObjectApparaitre = off;
    off->add<appTimeOrCol>()->ObjectApparaitre = on;
    on->setActive(true);
    std::string seen;
    for (int i = 0; i < 120; ++i) {
        steps(1);
        seen += on->activeSelf() ? (off->activeSelf() ? 'B' : '1') : (off->activeSelf() ? '0' : '-');
    }
    // Never both, never neither; each shows for its own 30 steps (the one switched on later in scene
    // order counts the step it appeared on, so a showing lasts 29 or 30 steps as seen after a step).
    std::vector<std::pair<char, int>> runs;
    for (char c : seen) {
        if (runs.empty() || runs.back().first != c) runs.push_back({c, 0});
        ++runs.back().second;
    }
    ASSERT_GE(runs.size(), 4u) << seen;
    EXPECT_EQ(runs[0], std::make_pair('1', 29));
    for (size_t i = 1; i + 1 < runs.size(); ++i) {
        EXPECT_EQ(runs[i].first, i % 2 ? '0' : '1') << seen;
        EXPECT_GE(runs[i].second, 29) << seen;
        EXPECT_LE(runs[i].second, 30) << seen;
    }
}

TEST_F(AppTimeOrColTest, SwitchedOffItStartsCountingAgain) {
    make();
    steps(20);
    ice->setActive(false);
    ice->setActive(true);
    steps(29);
    EXPECT_TRUE(ice->activeSelf());
    EXPECT_FALSE(water->activeSelf());
}

}  // namespace
}  // namespace rc::test
