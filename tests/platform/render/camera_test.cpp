// Screen <-> world conversions of the orthographic camera.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "render_test_util.h"

namespace rc {
namespace {

TEST(RenderCamera, ScreenAndWorldConvertBothWays) {
    struct Case {
        Vec2 cameraAt;
        float size, rotation;
        Vec2 screen;
        Vec2 world;         // a point to round-trip
        Vec2 screenCenter;  // where the camera position lands
    };
    const Case cases[] = {
        {{0, 0}, 5, 0, {1280, 720}, {3.5f, -2}, {640, 360}},
        {{10, -4}, 2.5f, 0, {1280, 720}, {11, -3}, {640, 360}},
        {{0, 0}, 5, 90, {800, 600}, {1, 2}, {400, 300}},
        {{-3, 7}, 12, 33, {720, 1280}, {-30, 1}, {360, 640}},
    };
    for (const Case& c : cases) {
        rendertest::DrawWorld w;
        w.camera->orthographicSize = c.size;
        w.camera->transform().setPosition({c.cameraAt.x, c.cameraAt.y, -10});
        w.camera->transform().setRotation(c.rotation);
        // The conversions below take no screen size of their own, so it goes in through Input
        // before the first of them.
        w.world.service<Input>().setScreenSize(c.screen);

        // The camera sits at z -10 and the point at z 0, which gives the depth of 10 checked
        // below. That depth is handed back to screenToWorldPoint with the rest of s.
        Vec3 s = w.camera->worldToScreenPoint({c.world.x, c.world.y, 0});
        Vec3 back = w.camera->screenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.y, c.world.y, 1e-3f);
        EXPECT_NEAR(s.z, 10, 1e-5f);  // distance in front of the camera
        Vec3 mid = w.camera->worldToScreenPoint({c.cameraAt.x, c.cameraAt.y, 0});
        EXPECT_NEAR(mid.x, c.screenCenter.x, 1e-3f);
        EXPECT_NEAR(mid.y, c.screenCenter.y, 1e-3f);
        // With a turned camera the top of the screen no longer lies straight up in world y, so
        // this sum holds for unrotated cases alone.
        if (c.rotation == 0) {
            // orthographicSize is half the view height: the top edge is size above the camera.
            Vec3 top = w.camera->screenToWorldPoint({c.screen.x / 2, c.screen.y, 0});
            // In the second case the camera is at y -4 with size 2.5, so the top edge lands at
            // -1.5.
            EXPECT_NEAR(top.y, c.cameraAt.y + c.size, 1e-4f);
        }
    }
}

TEST(RenderCamera, DrawingUsesTheSameMappingWithYDown) {
    rendertest::DrawWorld w;
    w.camera->transform().setPosition({2, 1, -10});
    View v = w.camera->view(400, 200);
    // The point is 2 units right of and 2 above the camera. At 20 pixels per unit that is 40
    // pixels each way: (240, 140) on the screen, (240, 60) in the target.
    Vec2 screen = w.camera->worldToScreen({4, 3}, {400, 200});
    Vec2 target = v.worldToPixels.apply({4, 3});
    EXPECT_NEAR(target.x, screen.x, 1e-4f);
    EXPECT_NEAR(target.y, 200 - screen.y, 1e-4f);
    // The view is 10 units high by default, so 200 pixels / 10 units = 20.
    EXPECT_FLOAT_EQ(v.pixelsPerUnit, 20);
}

TEST(RenderCamera, MainIsTheCameraOnTheActiveMainCameraObject) {
    rendertest::DrawWorld w;
    Camera* other = w.world.createObject("Other")->add<Camera>();
    EXPECT_EQ(Camera::main(w.world), w.camera);
    // The other camera stays active, yet it must not step in: main gives null once its own object
    // is off.
    w.camera->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(w.world), nullptr);
    EXPECT_NE(other, nullptr);
}

}  // namespace
}  // namespace rc
