// The fight camera's framing and zoom, the follower, and the parallax layers.
#include <gtest/gtest.h>

#include "fighter_fixture.h"
#include "fighters/Parralax.h"
#include "fighters/cameraDualJoystick.h"
#include "fighters/camerafollow.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace rc {
namespace {

// Builds two bare objects as the fighters' trunks and a camera that frames them. No physics moves
// them, so the camera's resting place follows from the positions passed in.
class CameraTest : public test::FighterTest {
  protected:
    // A test picks the mode through record() before calling this, so the camera is built with the
    // mode already chosen.
    void fightCamera(Vec2 a, Vec2 b, float delay = 0) {
        build([&] {
            left = make("Corps");
            left->transform().setPosition({a.x, a.y, 0});
            right = make("Corps d");
            right->transform().setPosition({b.x, b.y, 0});
            GameObject* c = make("Main Camera");
            c->transform().setPosition({0, 0, -10});
            camera = c->add<Camera>();
            fight = c->add<cameraDualJoystick>();
            fight->Joueur = left;
            fight->Joueur2 = right;
            fight->cam = camera;
            fight->delay = delay;
            // The starting size, which is also the one expected to remain in survival.
            fight->tailleCamera = 9;
            fight->TwoPlayerFocusValue = 10.5f;
        });
    }
    GameObject *left = nullptr, *right = nullptr;
    Camera* camera = nullptr;
    cameraDualJoystick* fight = nullptr;
};

TEST_F(CameraTest, SizeFollowsTheDistanceByMode) {
    struct Case {
        bool survival, twoSurvival, onePlayer;
        float d, size;
    };
    // Two players: 11.69 + (d - 16.9) / 4, so 20.9 gives 12.69 and 0 gives 7.465. One player
    // divides by 5, so 0 gives 8.31. The two-player survival row at 30 fits a division by 10,
    // 11.69 + 1.31 = 13; at 0 that would be 10, below the focus value, so 10.5 holds. Survival
    // alone returns the current size, 4, passed as the last argument but one.
    const Case cases[] = {
        {false, false, false, 16.9f, 11.69f}, {false, false, false, 20.9f, 12.69f},
        {false, false, false, 0, 7.465f},     {false, false, true, 0, 8.31f},
        {false, false, true, 21.9f, 12.69f},  {true, true, false, 0, 10.5f},   // the focus minimum
        {true, true, false, 30, 13.0f},       {true, false, false, 30, 4.0f},  // kept as it was
    };
    for (const Case& c : cases)
        EXPECT_NEAR(cameraDualJoystick::sizeFor(c.survival, c.twoSurvival, c.onePlayer, c.d, 4.0f, 10.5f),
                    c.size, 1e-4f)
            << c.survival << c.twoSurvival << c.onePlayer << " d " << c.d;
}

TEST_F(CameraTest, AgainstTheComputerTheCameraLeansTowardsTheHuman) {
    record([](GameManager& g) { g.OnePlayer = true; });
    fightCamera({0, 0}, {6, 0});
    steps(1);
    EXPECT_FLOAT_EQ(fight->SmouthCamera, 9);
    steps(300);
    // The midpoint would be 3; the camera has to settle at 1, nearer the human at 0. The size
    // still uses the full distance of 6: 11.69 - 10.9 / 5 = 9.51.
    EXPECT_NEAR(fight->transform().position().x, 1, 1e-3f);
    EXPECT_NEAR(fight->transform().position().y, 0, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 11.69f + (6 - 16.9f) / 5, 1e-4f);
    EXPECT_NEAR(fight->Zoom.x, 1, 1e-3f);
    EXPECT_EQ(fight->transform().position().z, -10);
}

TEST_F(CameraTest, TwoPlayersAreFramedAtTheirMidpointWithTheDelay) {
    record();
    fightCamera({-4, 2}, {8, -2}, 1.5f);
    steps(1);
    float x0 = fight->transform().position().x;
    // The midpoint is 2 and the delay shifts the goal to 3.5. At 3 times the gap per second, the
    // first step covers 3.5 * 3 * 0.02 = 0.21.
    EXPECT_NEAR(x0, (1.5f + 2) * 3 * 0.02f, 1e-4f);  // speed proportional to the distance left
    // A step closes 6% of the gap, so after 300 only about a hundred-millionth of it is left.
    steps(300);
    EXPECT_NEAR(fight->transform().position().x, 3.5f, 1e-3f);
    EXPECT_NEAR(fight->transform().position().y, 0, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 11.69f + (Vec2::distance({-4, 2}, {8, -2}) - 16.9f) / 4, 1e-4f);
}

TEST_F(CameraTest, SurvivalFollowsThePlayerAndKeepsItsSize) {
    record([](GameManager& g) { g.Survival = true; });
    // The second fighter is put far off to the left so that any pull from it would show in the
    // position or the size.
    fightCamera({5, 3}, {-20, 0});
    steps(400);
    EXPECT_NEAR(fight->transform().position().x, 5, 1e-3f);
    EXPECT_NEAR(fight->transform().position().y, 3, 1e-3f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 9);
}

TEST_F(CameraTest, TheFollowerTrailsItsTarget) {
    camerafollow* f = nullptr;
    GameObject* target = nullptr;
    build([&] {
        target = make("Target");
        target->transform().setPosition({4, -2, 0});
        f = make("Follower")->add<camerafollow>();
        f->Joueur = target;
        f->delay = -1;
    });
    steps(1);
    // The delay shifts only x: the goal is 4 - 1 = 3, and the first step covers 3 * 3 * 0.02 =
    // 0.18.
    EXPECT_NEAR(f->transform().position().x, 3 * 3 * 0.02f, 1e-5f);
    // ypos holds the vertical speed, gap times 3, before the step time is applied.
    EXPECT_NEAR(f->ypos, -2 * 3, 1e-5f);
    steps(400);
    EXPECT_NEAR(f->transform().position().x, 3, 1e-3f);
    EXPECT_NEAR(f->transform().position().y, -2, 1e-3f);
}

// One layer with a camera to move against and a line whose start colour stands for the sky.
// layer() has to run before the pointers below are used.
class ParallaxTest : public test::FighterTest {
  protected:
    void layer(float speed, bool adapt) {
        build([&] {
            // The name matters: the layer is never handed a camera here, yet is expected to have
            // found this object.
            cam = make("Main Camera");
            cam->transform().setPosition({2, 1, -10});
            GameObject* sky = make("Sky");
            auto* line = sky->add<LineRenderer>();
            line->startColor = {0.2f, 0.3f, 0.9f, 1};
            GameObject* hills = make("Hills");
            hills->transform().setPosition({0, -3, 5});
            sprite = hills->add<SpriteRenderer>();
            sprite->color = {0.1f, 0.5f, 0.1f, 1};
            p = hills->add<Parralax>();
            p->Background = line;
            p->Speed = speed;
            p->AdaptColor = adapt;
        });
    }
    GameObject* cam = nullptr;
    SpriteRenderer* sprite = nullptr;
    Parralax* p = nullptr;
};

TEST_F(ParallaxTest, ALayerMovesAgainstTheCamera) {
    layer(10, false);
    EXPECT_EQ(p->Camera.get(), cam);
    steps(1);  // from a zero past position: minus the camera's start, scaled
    // The camera starts at (2, 1), so the first step moves the layer by -0.4 and -0.2. From then
    // on only the camera's change since the last step counts.
    EXPECT_NEAR(p->transform().position().x, -2 * 10 * 0.02f, 1e-5f);
    EXPECT_NEAR(p->transform().position().y, -3 - 1 * 10 * 0.02f, 1e-5f);
    Vec3 before = p->transform().position();
    cam->transform().translate({1, 0.5f, 0}, Space::World);
    steps(1);
    EXPECT_NEAR(p->transform().position().x - before.x, -1 * 10 * 0.02f, 1e-5f);
    EXPECT_NEAR(p->transform().position().y - before.y, -0.5f * 10 * 0.02f, 1e-5f);
    EXPECT_EQ(p->transform().position().z, 5);
    // Long enough to pass the moment when an adapting layer would take the sky colour, so an
    // unchanged colour means AdaptColor was respected.
    steps(10);
    EXPECT_EQ(sprite->color, Color(0.1f, 0.5f, 0.1f, 1));  // keeps its own colour
}

TEST_F(ParallaxTest, AStillLayerTakesTheSkyColourAfterTheSetUp) {
    layer(0, true);
    steps(1);
    EXPECT_EQ(sprite->color, Color(0.1f, 0.5f, 0.1f, 1));  // not yet: the call comes 0.04 s in
    p->Background->startColor = {1, 0.5f, 0, 1};           // what the match set-up chose meanwhile
    // Moved so that a layer that ignored its zero speed would leave (0, -3).
    cam->transform().translate({3, 3, 0}, Space::World);
    // Brings the total to 4 steps, 0.08 s, which is past the delayed call.
    steps(3);
    EXPECT_EQ(sprite->color, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(p->transform().position(), Vec3(0, -3, 5));
}

}  // namespace
}  // namespace rc
