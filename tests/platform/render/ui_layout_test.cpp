// UI rects from anchors, pivot, size and position, and the conversions the joysticks rely on.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/render/canvas.h"
#include "platform/render/ui_image.h"
#include "render_test_util.h"

namespace rc {
namespace {

struct UiWorld : rendertest::DrawWorld {
    Canvas* canvas;
    UiWorld(Vec2 screen = {1280, 720}) {
        world.service<Input>().setScreenSize(screen);
        canvas = world.createObject("Canvas")->add<Canvas>();
    }
    UIImage* image(const char* name, GameObject* parent = nullptr) {
        return world.createObject(name, parent ? parent : &canvas->gameObject())->add<UIImage>();
    }
};

TEST(RenderUiLayout, RectsFollowAnchorsPivotSizeAndPosition) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect expected;  // in a 1280x720 screen
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {590, 335, 100, 50}},
        {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {10, 20}, {10, 20, 200, 100}},
        {{1, 0}, {1, 0}, {1, 0}, {200, 200}, {-30, 40}, {1050, 40, 200, 200}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {20, 10, 1240, 700}},  // stretched with margins
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, -10}, {0, 630, 1280, 80}},       // a top bar
    };
    for (const Case& c : cases) {
        UiWorld w;
        UIImage* img = w.image("img");
        img->anchorMin = c.anchorMin;
        img->anchorMax = c.anchorMax;
        img->pivot = c.pivot;
        img->sizeDelta = c.sizeDelta;
        img->anchoredPosition = c.anchored;
        Rect r = img->rect();
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
    }
}

TEST(RenderUiLayout, ChildrenLayOutInTheirParentAndTheCanvasScales) {
    UiWorld w({640, 360});
    w.canvas->referenceResolution = {1280, 720};  // half size: everything in canvas units halves
    UIImage* panel = w.image("panel");
    panel->anchorMin = panel->anchorMax = {0, 0};
    panel->pivot = {0, 0};
    panel->sizeDelta = {400, 200};
    panel->anchoredPosition = {100, 100};
    UIImage* child = w.image("child", &panel->gameObject());
    child->anchorMin = {1, 1};
    child->anchorMax = {1, 1};
    child->pivot = {1, 1};
    child->sizeDelta = {50, 50};
    EXPECT_FLOAT_EQ(w.canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(panel->rect(), (Rect{50, 50, 200, 100}));
    EXPECT_EQ(child->rect(), (Rect{225, 125, 25, 25}));
    // A holder without an image fills its parent.
    GameObject* holder = w.world.createObject("holder", &panel->gameObject());
    UIImage* deep = w.image("deep", holder);
    deep->anchorMin = {0, 0};
    deep->anchorMax = {1, 1};
    deep->sizeDelta = {0, 0};
    EXPECT_EQ(deep->rect(), panel->rect());
    // Width and height blend in log space: a 2x wider, 2x lower screen with match 0.5 keeps scale 1.
    w.canvas->matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(w.canvas->scaleFactor({2560, 360}), 1.0f, 1e-5f);
}

TEST(RenderUiLayout, PositionCornersAndLocalPointsAreScreenPixels) {
    UiWorld w;
    UIImage* pad = w.image("pad");
    pad->anchorMin = pad->anchorMax = {0, 0};
    pad->pivot = {1, 0};  // bottom right, as the joysticks set it
    pad->sizeDelta = {200, 200};
    pad->anchoredPosition = {300, 50};
    auto corners = pad->worldCorners();
    EXPECT_EQ(corners[0], (Vec3{100, 50, 0}));
    EXPECT_EQ(corners[1], (Vec3{100, 250, 0}));
    EXPECT_EQ(corners[2], (Vec3{300, 250, 0}));
    EXPECT_EQ(corners[3], (Vec3{300, 50, 0}));
    EXPECT_EQ(pad->position(), (Vec2{300, 50}));

    pad->setPosition({640, 100});
    EXPECT_EQ(pad->position(), (Vec2{640, 100}));
    EXPECT_EQ(pad->rect(), (Rect{440, 100, 200, 200}));

    // Local points are from the pivot: the pad centre is (-w/2, h/2), so dividing by the size gives
    // -0.5..0.5 across and 0..1 up, the joystick's arithmetic.
    Vec2 local;
    ASSERT_TRUE(pad->screenPointToLocalPoint({540, 200}, nullptr, local));
    EXPECT_EQ(local, (Vec2{-100, 100}));
    EXPECT_TRUE(pad->containsScreenPoint({540, 200}));
    EXPECT_FALSE(pad->containsScreenPoint({700, 200}));

    UIImage* loose = w.world.createObject("loose")->add<UIImage>();
    EXPECT_FALSE(loose->screenPointToLocalPoint({1, 1}, nullptr, local));
}

}  // namespace
}  // namespace rc
