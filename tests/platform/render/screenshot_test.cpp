// Whole frames through the software path: the content test scene against its reference picture,
// draw order, and what a screenshot does with errors.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "platform/core/content.h"
#include "platform/input/input.h"
#include "platform/render/canvas.h"
#include "platform/render/frame_drawer.h"
#include "platform/render/screenshot.h"
#include "platform/render/sdl_target.h"
#include "platform/render/ui_image.h"
#include "render_test_util.h"

namespace rc {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so two files can be compared exactly.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The process id in the folder name keeps test runs going on at the same time out of each other's
// files. Within one run the same name gives the same path, so a later shot replaces an earlier
// one.
fs::path tempPng(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("rc_render_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / name;
}

// Loads the content scene and runs it for 0.24 s. The world is given a pointer to content, so
// content is declared first and destroyed last. Project and content must both be set before the
// scene is loaded.
struct Scene {
    Content content{rendertest::renderContentDir()};
    World world{3};
    Scene() {
        registerPlatformClasses(ClassRegistry::global());
        Project p;
        auto err = content.loadProject(p);
        // The streamed text is evaluated on failure alone, so err is not read when it is empty.
        EXPECT_FALSE(err) << err->text();
        world.setProject(p);
        world.setContent(&content);
        EXPECT_TRUE(world.loadSceneNow("render")) << (world.loadError() ? world.loadError()->text() : "");
        for (int i = 0; i < 12; ++i) world.frame(0.02f);  // sparks in flight
    }
};

struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

// Returns the picture as packed RGBA bytes. If loading or converting fails, the image stays empty
// with width 0, which callers can test for.
Image loadPng(const fs::path& p) {
    Image img;
    SDL_Surface* s = IMG_Load(p.c_str());
    if (!s) return img;
    // Converting to RGBA32 fixes the byte order as red, green, blue, alpha, whatever the file's
    // own format was.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return img;
    img.w = c->w;
    img.h = c->h;
    for (int y = 0; y < c->h; ++y) {
        // A surface row can be longer than its pixels, so step by pitch but copy w * 4 bytes.
        auto* row = static_cast<uint8_t*>(c->pixels) + y * c->pitch;
        img.rgba.insert(img.rgba.end(), row, row + c->w * 4);
    }
    SDL_FreeSurface(c);
    return img;
}

TEST(RenderScreenshot, TheTestSceneDrawsTheSameTwiceAndMatchesItsReference) {
    Scene scene;
    // The checks in Scene's constructor record a failure without ending the test, so stop here if
    // the scene did not load.
    ASSERT_FALSE(scene.world.loadError());
    fs::path a = tempPng("a.png"), b = tempPng("b.png");
    std::string err;
    ASSERT_TRUE(renderScreenshot(scene.world, 640, 360, a.string(), err)) << err;
    // No frame runs between the two shots, so the files must agree byte for byte.
    ASSERT_TRUE(renderScreenshot(scene.world, 640, 360, b.string(), err)) << err;
    EXPECT_EQ(readFile(a), readFile(b));

    const fs::path golden = fs::path(RC_SOURCE_DIR) / "tests/platform/render/golden/render_scene_640x360.png";
    // With this variable set, the new picture replaces the reference before the comparison, which
    // then compares it with itself.
    if (std::getenv("RC_UPDATE_GOLDEN")) fs::copy_file(a, golden, fs::copy_options::overwrite_existing);
    Image got = loadPng(a), want = loadPng(golden);
    ASSERT_EQ(want.w, 640) << "no reference picture at " << golden;
    ASSERT_EQ(got.w, want.w);
    ASSERT_EQ(got.h, want.h);
    // Small differences (a font library's hinting, rounding) pass; a moved or missing shape does not.
    size_t off = 0;
    double total = 0;
    // Compares colour and leaves out alpha. A pixel is judged by its worst channel, while total
    // gathers the differences of all three.
    for (size_t i = 0; i < got.rgba.size(); i += 4) {
        int worst = 0;
        for (int k = 0; k < 3; ++k) {
            int d = std::abs(got.rgba[i + k] - want.rgba[i + k]);
            worst = std::max(worst, d);
            total += d;
        }
        if (worst > 24) ++off;
    }
    const double pixels = got.rgba.size() / 4.0;
    // Of 230400 pixels at most 460 may be clearly off, which a shifted shape's edges soon exceed.
    EXPECT_LT(off, pixels * 0.002) << "picture differs from " << golden << "; this run: " << a;
    // The average catches what the count above misses: a slight colour change over the whole
    // picture that keeps each pixel under 24.
    EXPECT_LT(total / (pixels * 3), 0.5) << "this run: " << a;
}

// The window draws the same triangles and glyphs through an SDL renderer; SDL's own software renderer
// stands in for the window's here. Its edge rules differ a little from ours, its colours must not.
TEST(RenderScreenshot, TheWindowPathDrawsTheSamePicture) {
    Scene scene;
    const int w = 640, h = 360;
    // drawFrame is called directly here, so the screen size is set by hand to match both targets.
    // No frame runs between the two drawings, so they show the same moment.
    scene.world.service<Input>().setScreenSize({w, h});
    RasterTarget ours(w, h);
    drawFrame(scene.world, ours);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer) << SDL_GetError();
    {
        // The inner block ends the target's life before the renderer it draws through is
        // destroyed.
        SdlTarget window(renderer);
        EXPECT_EQ(window.width(), w);
        drawFrame(scene.world, window);
        // SDL may hold drawing commands back; presenting carries them out, so the surface can be
        // read afterwards.
        SDL_RenderPresent(renderer);
    }
    size_t off = 0;
    double total = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* a = ours.pixels() + (y * w + x) * 4;
            // Our own rows are packed, but SDL's surface has its own pitch.
            const uint8_t* b = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            int worst = 0;
            for (int k = 0; k < 3; ++k) {
                worst = std::max(worst, std::abs(a[k] - b[k]));
                total += std::abs(a[k] - b[k]);
            }
            // The limit is 48 here against 24 for the reference picture, because edge pixels of
            // the two rasterizers may differ.
            off += worst > 48;
        }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    EXPECT_LT(total / (w * h * 3), 4.0);
    // One pixel in fifty may be off, 4608 of 230400. Edges fit into that; a missing large shape
    // does not.
    EXPECT_LT(off, static_cast<size_t>(w * h / 50));
}

TEST(RenderScreenshot, DrawOrderIsLayerThenOrderThenSceneOrderWithUiOnTop) {
    struct Case {
        const char* firstLayer;
        int firstOrder;
        const char* secondLayer;
        int secondOrder;
        bool firstOnTop;
    };
    const Case cases[] = {
        {"Default", 0, "Default", 0, false},         // scene order: the later one covers
        {"Default", 5, "Default", 0, true},          // higher order
        {"Foreground", -100, "Default", 100, true},  // the layer beats the order
        {"Background", 100, "Default", -100, false},
        {"NoSuchLayer", 1, "Default", 0, true},  // unknown layers sort as Default
    };
    for (const Case& c : cases) {
        rendertest::DrawWorld w;
        Project p;
        // Layers are listed from back to front, which is why Foreground at order -100 still covers
        // Default at 100.
        p.sortingLayers = {"Background", "Default", "Foreground"};
        w.world.setProject(p);
        // Both squares sit on the same spot, the first red and the second green, so the centre
        // pixel tells which was drawn last.
        SpriteRenderer* first = w.sprite("first", "square", {0, 0}, {1, 0, 0, 1});
        SpriteRenderer* second = w.sprite("second", "square", {0, 0}, {0, 1, 0, 1});
        first->sortingLayerName = c.firstLayer;
        first->sortingOrder = c.firstOrder;
        second->sortingLayerName = c.secondLayer;
        second->sortingOrder = c.secondOrder;
        RasterTarget t(100, 100);
        drawFrame(w.world, t);
        rendertest::Rgba mid = rendertest::pixel(t, 50, 50);
        EXPECT_EQ(mid.r, c.firstOnTop ? 255 : 0) << c.firstLayer << " " << c.firstOrder;
        EXPECT_EQ(mid.g, c.firstOnTop ? 0 : 255) << c.firstLayer << " " << c.firstOrder;
        EXPECT_EQ(rendertest::pixel(t, 2, 2).r, 0);  // the camera's background around the square
    }
    // UI over everything, whatever the sorting.
    rendertest::DrawWorld w;
    SpriteRenderer* top = w.sprite("top", "square", {0, 0}, {1, 0, 0, 1});
    top->sortingOrder = 30000;
    // Enlarged so that the red sprite reaches well past the small UI image and can be seen next to
    // it.
    top->transform().setLocalScale({4, 4, 1});
    auto* canvas = w.world.createObject("Canvas")->add<Canvas>();
    auto* img = w.world.createObject("img", &canvas->gameObject())->add<UIImage>();
    img->sizeDelta = {10, 10};
    img->color = {0, 0, 1, 1};
    RasterTarget t(100, 100);
    // Matches the target's size, so that the canvas and the picture agree on where the middle is.
    w.world.service<Input>().setScreenSize({100, 100});
    drawFrame(w.world, t);
    EXPECT_EQ(rendertest::pixel(t, 50, 50).b, 255);
    // 15 pixels above the centre is outside the 10 by 10 image but still on the sprite. It shows
    // that the sprite was drawn and that the image covers just its own area.
    EXPECT_EQ(rendertest::pixel(t, 50, 35).r, 255);
}

TEST(RenderScreenshot, ErrorsAreReportedAndContentErrorsShownInsteadOfTheScene) {
    rendertest::DrawWorld w;
    w.camera->backgroundColor = {0, 0, 1, 1};
    std::string err;
    EXPECT_FALSE(renderScreenshot(w.world, 0, 100, tempPng("x.png").string(), err));
    // The message has to name the refused size, so the caller can see which value was wrong.
    EXPECT_NE(err.find("0x100"), std::string::npos) << err;
    const std::string nowhere = "/nonexistent-dir/shot.png";
    // A valid size with a folder that does not exist: the failure comes from writing the file, and
    // the message must contain the path.
    EXPECT_FALSE(renderScreenshot(w.world, 64, 64, nowhere, err));
    EXPECT_NE(err.find(nowhere), std::string::npos) << err;

    fs::path shot = tempPng("scene.png");
    ASSERT_TRUE(renderScreenshot(w.world, 320, 180, shot.string(), err)) << err;
    // Byte 2 is the blue of the top left pixel.
    EXPECT_EQ(loadPng(shot).rgba[2], 255);  // the camera's blue
    w.world.setLoadError({"scenes/duel.json", "/objects/3", "unknown class 'Blob'"});
    // A world with a load error still gives a successful screenshot, because the error message is
    // what gets drawn. It goes to the same path and replaces the blue picture.
    ASSERT_TRUE(renderScreenshot(w.world, 320, 180, shot.string(), err)) << err;
    Image img = loadPng(shot);
    EXPECT_NE(img.rgba[2], 255);
    // Some of the message's white text is there.
    size_t white = 0;
    // Counts pixels with both red and green high. The camera's pure blue has neither, so the
    // scene's background could not pass for text.
    for (size_t i = 0; i < img.rgba.size(); i += 4) white += img.rgba[i] > 240 && img.rgba[i + 1] > 240;
    EXPECT_GT(white, 20u);
}

}  // namespace
}  // namespace rc
