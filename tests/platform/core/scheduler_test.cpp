/*
 * Covers calls that behaviours schedule by method name, once or repeatedly, on the game's clock.
 * Each test schedules calls on a Recorder, advances the world with steps() and reads what ran from
 * the shared hook log. A step is 0.02 s, so a delay of 0.1 s means the fifth step, and an entry
 * such as "r:tick@5" tells when the call arrived.
 */
#include <gmock/gmock.h>

#include "support/fixture.h"

namespace rc::test {
namespace {

using ::testing::ElementsAre;

class SchedulerTest : public WorldTest {
  protected:
    // The label is set after add(), so lifecycle entries made inside add() do not carry it. That
    // does no harm, as ticks() drops those anyway.
    Recorder* make() {
        auto* r = world->createObject("R")->add<Recorder>();
        r->label = "r";
        return r;
    }
    // Only the scheduled calls, not the lifecycle around them.
    static std::vector<std::string> ticks() {
        std::vector<std::string> out;
        for (auto& h : hookLog())
            if (h.find(":tick") != std::string::npos) out.push_back(h);
        return out;
    }
};

TEST_F(SchedulerTest, DelayedAndRepeatingCallsRunInGameTime) {
    Recorder* r = make();
    r->invoke("tick", 0.1f);                 // due after 5 steps
    r->invokeRepeating("tick", 0.2f, 0.5f);  // steps 10, 35, 60: the first delay is not the period
    steps(70);
    EXPECT_THAT(ticks(), ElementsAre("r:tick@5", "r:tick@10", "r:tick@35", "r:tick@60"));
}

TEST_F(SchedulerTest, CallsDueOnTheSameStepRunInTheOrderTheyWereMade) {
    std::vector<Recorder*> rs;
    for (const char* label : {"a", "b", "c"}) {
        rs.push_back(make());
        rs.back()->label = label;
    }
    // Scheduled as b, a, c although the objects were created as a, b, c. The expected order can
    // therefore come only from the order of the calls.
    rs[1]->invoke("tick", 0.1f);
    rs[0]->invoke("tick", 0.1f);
    rs[2]->invoke("tick", 0.1f);
    steps(6);
    EXPECT_THAT(ticks(), ElementsAre("b:tick@5", "a:tick@5", "c:tick@5"));
}

TEST_F(SchedulerTest, CancelStopsOneMethodOrAll) {
    Recorder* r = make();
    r->invokeRepeating("tick", 0.02f, 0.02f);
    steps(3);
    EXPECT_TRUE(r->isInvoking("tick"));
    r->cancelInvoke("tick");
    EXPECT_FALSE(r->isInvoking("tick"));
    steps(3);
    EXPECT_EQ(ticks().size(), 3u);
    r->invoke("tick", 0.1f);
    r->invoke("selfDestruct", 0.2f);
    r->cancelInvoke();
    // Twenty steps are 0.4 s, past both delays of 0.1 s and 0.2 s, so a surviving call would have
    // shown up as a fourth tick or a missing object.
    steps(20);
    EXPECT_EQ(ticks().size(), 3u);
    EXPECT_TRUE(world->find("R"));
}

TEST_F(SchedulerTest, TimeScaleStretchesDelays) {
    Recorder* r = make();
    world->time().timeScale = 0.5f;
    r->invoke("tick", 0.1f);  // 0.1 s of game time = 0.2 s of frames at half speed
    // Nine frames give 9 * 0.02 * 0.5 = 0.09 s of game time, just short of the delay, and the
    // tenth reaches 0.1 s.
    steps(9);
    EXPECT_TRUE(ticks().empty());
    steps(1);
    EXPECT_EQ(ticks().size(), 1u);
}

TEST_F(SchedulerTest, CallsToADestroyedBehaviourAreDropped) {
    Recorder* r = make();
    r->invokeRepeating("tick", 0.02f, 0.02f);
    world->destroy(&r->gameObject());
    steps(5);
    EXPECT_TRUE(ticks().empty());
    // Silence alone is not enough: the repeating call must also leave the queue, or it would stay
    // there for good.
    EXPECT_EQ(world->scheduler().size(), 0u);
}

TEST_F(SchedulerTest, UnknownMethodIsLoggedNotFatal) {
    Recorder* r = make();
    // Repeating, so the bad name gets three chances to be reported. A single line in the log shows
    // that it does not flood it.
    r->invokeRepeating("nope", 0.02f, 0.02f);
    steps(3);
    auto lines = world->log().take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_THAT(lines[0].text, ::testing::HasSubstr("nope"));
}

}  // namespace
}  // namespace rc::test
