// A sunken track between platforms: its open stretches are pits while a train is on its way, and a way
// across the rest of the time.
#include "fighters/track_pits.h"

#include <gtest/gtest.h>

#include "../platform/physics/physics_fixture.h"
#include "game_state/scene_names.h"
#include "match/endgame.h"
#include "props/MovibleObject.h"

namespace rc::test {

namespace {

// The legs of a train that pauses, runs left 100 steps at 0.5 a step, and back.
void setLegs(MovibleObject& m, int state, int left) {
    m.Moove1 = {-25, 0};
    m.Moove2 = {25, 0};
    m.time1Max = m.time2Max = 100;
    m.timePauseMax = 200;
    m.state = state;
    m.timePauseActual = m.time1Actual = m.time2Actual = left;
}

TEST(TrackPits, TheStretchATrainCoversAheadFollowsItsPauseAndLegs) {
    struct Case {
        const char* what;
        int state, left, steps;
        float min, max;
    } cases[] = {
        {"still waiting for the whole look", 3, 150, 100, 0, 0},
        {"setting off during it", 3, 50, 100, -25, 0},
        {"running out and back", 1, 40, 100, -20, 10},
        {"coming back, waiting and out again", 2, 20, 300, -30, 10},
        {"waiting, out and back in one look", 3, 10, 400, -50, 0},
        {"frozen", 0, 10, 100, 0, 0},
    };
    for (const Case& c : cases) {
        MovibleObject m;
        setLegs(m, c.state, c.left);
        track_pits::Span span = track_pits::travel(m, -0.5f, 0.5f, 0, c.steps);
        EXPECT_NEAR(span.min, c.min, 1e-4f) << c.what;
        EXPECT_NEAR(span.max, c.max, 1e-4f) << c.what;
    }
}

class Station : public PhysicsFixture {
  protected:
    MovibleObject* train = nullptr;

    // Two platforms with the track open between them (x from -4 to 4), a viaduct high over it all,
    // and a train waiting far to the right that runs left through the station.
    void build() {
        for (float x : {-9.0f, 9.0f}) solid(box("Platform", {x, -1.9f}, {10, 3.8f}));
        solid(box("Viaduct", {0, 11.4f}, {80, 1.2f}))->setLayer(layers::kAnchorSurface);
        GameObject* carrier = box("Train", {60, -1.8f}, {14, 3}, RigidbodyType2D::Kinematic);
        carrier->add<endgame>();
        train = carrier->add<MovibleObject>();
        train->Moove1 = {-35, 0};
        train->Moove2 = {35, 0};
        train->time1Max = train->time2Max = 400;
        train->timePauseMax = 1000;
        train->state = 3;
        train->timePauseActual = 1000;
    }
    GameObject* solid(GameObject* o) {
        o->setLayer(layers::kGround);
        return o;
    }
};

TEST_F(Station, TheOpenTrackBetweenPlatformsIsAPitWhileATrainComes) {
    build();
    std::vector<track_pits::Pit> pits = track_pits::find(physics(), track_pits::trains(world), 30);
    ASSERT_EQ(pits.size(), 1u) << "the viaduct over the station is no bank";
    const Bounds2D& pit = pits[0].box;
    EXPECT_GE(pit.min.x, -4.01f);
    EXPECT_LE(pit.min.x, -3.4f);
    EXPECT_LE(pit.max.x, 4.01f);
    EXPECT_GE(pit.max.x, 3.4f);
    EXPECT_NEAR(pit.max.y, 0, 1e-3f) << "up to the platforms' top";
    EXPECT_LT(pit.min.y, -10) << "down through the track: from inside, the way out is up";

    EXPECT_FALSE(track_pits::running(pits[0], world)) << "the train waits a long while yet";
    train->timePauseActual = 300;
    EXPECT_TRUE(track_pits::running(pits[0], world)) << "it sets off and is here within seconds";
    EXPECT_FALSE(track_pits::running(pits[0], world, 0.5f)) << "late in a round, it may be crossed yet";
    train->state = 1;
    train->time1Actual = 300;
    train->gameObject().transform().setPosition({-40, -1.8f, 0});
    EXPECT_FALSE(track_pits::running(pits[0], world)) << "gone by, still going away";
}

TEST_F(Station, AShelfOverAFloorThatASweeperCrossesIsNoTrack) {
    ground(-3.8f, 80);
    solid(box("Shelf", {-9, 1}, {10, 1}));
    solid(box("Shelf", {9, 1}, {10, 1}));
    GameObject* carrier = box("Log", {60, -2.3f}, {2, 2}, RigidbodyType2D::Kinematic);
    carrier->add<endgame>();
    auto* m = carrier->add<MovibleObject>();
    m->Moove1 = {-35, 0};
    m->time1Max = 400;
    EXPECT_TRUE(track_pits::find(physics(), track_pits::trains(world), 30).empty());
}

}  // namespace
}  // namespace rc::test
