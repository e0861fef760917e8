// The real window: opened, drawn, and driven by synthetic SDL events. Needs a display, so it runs
// from touch_reaches_behaviour.sh under xvfb-run (which sets RC_WINDOW_TEST) and is skipped elsewhere.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "app/window_loop.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/pointer_handler.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/ui_image.h"

namespace rc {
namespace {

// Runs the window loop with prepared events and checks what reaches the scene, what is drawn and
// how the loop ends. Probe sits on an image and records each pointer call in order, along with how
// often it was updated. The tests pass the loop a world and a set of options, let it run to a
// frame limit or a quit, then compare the records, the frame counts and a captured picture.
class Probe : public Behaviour, public PointerHandler {
    RC_CLASS(Probe)
  public:
    std::vector<std::pair<std::string, PointerEvent>> events;
    int updates = 0;
    void update() override { ++updates; }
    void onPointerDown(const PointerEvent& e) override { events.push_back({"down", e}); }
    void onDrag(const PointerEvent& e) override { events.push_back({"drag", e}); }
    void onPointerUp(const PointerEvent& e) override { events.push_back({"up", e}); }
};

TEST(WindowLoop, OpensDrawsAndDeliversSyntheticTouchesToABehaviour) {
    if (!std::getenv("RC_WINDOW_TEST"))
        GTEST_SKIP() << "needs a display: run tests/window/touch_reaches_behaviour.sh";
    World world(1);
    auto* cam = world.createObject("Main Camera")->add<Camera>();
    cam->backgroundColor = {0, 0.5f, 0.5f, 1};
    auto* canvas = world.createObject("Canvas")->add<Canvas>();
    auto* img = world.createObject("Button", &canvas->gameObject())->add<UIImage>();
    // The image sits in the middle of the window, so the points around (320, 180) fall on it and
    // (20, 20) does not.
    img->sizeDelta = {200, 200};
    img->color = {1, 0, 0, 1};
    Probe* probe = img->gameObject().add<Probe>();

    using K = WindowEvent::Kind;
    WindowOptions opts;
    opts.width = 640;
    opts.height = 360;
    opts.maxFrames = 30;
    // The process id in the name keeps parallel runs from overwriting each other's picture.
    opts.capturePng =
        (std::filesystem::temp_directory_path() / ("rc_window_" + std::to_string(getpid()) + ".png"))
            .string();
    // Each entry gives the frame, the kind and the position, and for touches the finger's id. One
    // mouse drag comes first, then a finger drag, then a tap outside the image.
    opts.events = {
        {3, K::MouseDown, {320, 180}},      {5, K::MouseMove, {360, 200}},
        {7, K::MouseUp, {360, 200}},        {10, K::FingerDown, {300, 150}, 4},
        {12, K::FingerMove, {280, 160}, 4}, {14, K::FingerUp, {280, 160}, 4},
        {18, K::FingerDown, {20, 20}, 5},  // outside the image: nobody hears it
        {19, K::FingerUp, {20, 20}, 5},
    };
    std::vector<int> touchCounts;
    int before = 0;
    // The count is above zero on each call, so this never stops the loop; maxFrames does.
    opts.beforeFrame = [&](World&, int) { return ++before > 0; };
    opts.afterFrame = [&](World& w, int) { touchCounts.push_back(w.service<Input>().touchCount()); };
    ASSERT_EQ(runWindow(world, opts), 0);

    EXPECT_EQ(static_cast<int>(touchCounts.size()), 30);
    EXPECT_EQ(before, 30);
    // A loose lower bound, so the test does not depend on exactly one update per drawn frame.
    EXPECT_GT(probe->updates, 20);
    std::vector<std::string> kinds;
    for (auto& [k, e] : probe->events) kinds.push_back(k);
    // Six calls from eight events: the two of finger 5 are absent.
    ASSERT_EQ(kinds, (std::vector<std::string>{"down", "drag", "up", "down", "drag", "up"}));
    const PointerEvent& down = probe->events[0].second;
    EXPECT_NEAR(down.position.x, 320, 1.5f);
    EXPECT_NEAR(down.position.y, 180, 1.5f);
    // The mouse went from (320, 180) to (360, 200), a move of 40 and 20. The finger, checked
    // further down as entry 4, went from x 300 to 280, which is -20.
    EXPECT_NEAR(probe->events[1].second.delta.x, 40, 1.5f);
    EXPECT_NEAR(probe->events[1].second.delta.y, 20, 1.5f);
    EXPECT_NEAR(probe->events[4].second.delta.x, -20, 1.5f);
    EXPECT_EQ(probe->events[0].second.pointerId, 0);  // the mouse is finger 0

    SDL_Surface* shot = IMG_Load(opts.capturePng.c_str());
    ASSERT_TRUE(shot) << IMG_GetError();
    // A loaded PNG may come in another pixel layout; converting it fixes the byte order to red,
    // green, blue, alpha for the lookups below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are stepped by pitch, not by width x 4, because a surface may pad its rows.
    auto at = [&](int x, int y) { return static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4; };
    EXPECT_EQ(rgba->w, 640);
    EXPECT_GT(at(320, 180)[0], 200);  // the red image in the middle
    EXPECT_LT(at(320, 180)[2], 40);
    EXPECT_LT(at(10, 10)[0], 30);  // teal background in the corner
    // A green of 0.5 is about 128 of 255, so 100 leaves some room.
    EXPECT_GT(at(10, 10)[1], 100);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    std::filesystem::remove(opts.capturePng);
}

TEST(WindowLoop, AContentErrorIsShownInsteadOfTheScene) {
    if (!std::getenv("RC_WINDOW_TEST"))
        GTEST_SKIP() << "needs a display: run tests/window/touch_reaches_behaviour.sh";
    World world(1);
    auto* cam = world.createObject("Main Camera")->add<Camera>();
    cam->backgroundColor = {0, 0, 1, 1};
    // The error names the file, the place inside it and the reason. The world still has a working
    // camera, so its blue would show if the scene were drawn.
    world.setLoadError({"scenes/duel.json", "/objects/2/components/0", "unknown class 'Blob'"});
    WindowOptions opts;
    opts.width = 480;
    opts.height = 270;
    opts.maxFrames = 3;
    opts.capturePng =
        (std::filesystem::temp_directory_path() / ("rc_window_err_" + std::to_string(getpid()) + ".png"))
            .string();
    ASSERT_EQ(runWindow(world, opts), 0);
    EXPECT_EQ(world.time().frameCount, 0u);  // the broken scene does not run
    SDL_Surface* shot = IMG_Load(opts.capturePng.c_str());
    ASSERT_TRUE(shot);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    const Uint8* px = static_cast<const Uint8*>(rgba->pixels);
    // Byte 2 is the blue of the top left pixel, which the camera's background would have made
    // about 255.
    EXPECT_LT(px[2], 100);  // not the scene's blue
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    std::filesystem::remove(opts.capturePng);
}

TEST(WindowLoop, ClosingOrAScriptQuitEndsTheLoopCleanly) {
    if (!std::getenv("RC_WINDOW_TEST"))
        GTEST_SKIP() << "needs a display: run tests/window/touch_reaches_behaviour.sh";
    // Both ways out must return 0, so each runs in a fresh world with no maxFrames set.
    for (bool byScript : {false, true}) {
        World world(1);
        WindowOptions opts;
        opts.width = 320;
        opts.height = 200;
        if (byScript)
            opts.beforeFrame = [](World&, int frame) { return frame < 4; };
        else
            opts.events = {{6, WindowEvent::Kind::Quit, {}}};
        int drawn = 0;
        opts.afterFrame = [&](World&, int) { ++drawn; };
        EXPECT_EQ(runWindow(world, opts), 0);
        // Frames count from 0. The script refuses frame 4, so 0 to 3 are drawn, which is 4; the
        // quit on frame 6 leaves 0 to 5, which is 6.
        EXPECT_EQ(drawn, byScript ? 4 : 6) << (byScript ? "script" : "close");
    }
}

}  // namespace
}  // namespace rc
