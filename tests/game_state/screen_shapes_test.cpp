// The real menu and fight at every screen shape a player may have: every control of the customisation
// screen lies on screen, and the fight's health bars and stick pads stay apart and on screen.
#include <gtest/gtest.h>

#include "game_state/GameManager.h"
#include "platform/input/input.h"
#include "platform/input/stick_pad.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_image.h"
#include "support/live_session.h"

namespace rc::test {
namespace {

// Width and height are in pixels; the name only labels failures.
struct Shape {
    const char* name;
    int width, height;
};
const Shape kShapes[] = {{"21:9", 1680, 720},
                         {"16:9", 1280, 720},
                         {"16:10", 1280, 800},
                         {"4:3", 800, 600},
                         {"portrait", 480, 800}};

// The caller must keep the returned session alive for as long as it uses the world inside it. The
// start is checked with EXPECT because gtest's ASSERT macros return without a value and so do not
// compile in a function that returns one.
std::unique_ptr<Session> start(const Shape& shape, const char* scene) {
    auto s = std::make_unique<Session>();
    s->options.headless = true;
    s->options.scene = scene;
    s->options.width = shape.width;
    s->options.height = shape.height;
    // The conversion to std::string makes this compare text; two const char pointers would compare
    // addresses.
    if (std::string(scene) == "duel") {
        s->options.aiVsAi = std::pair{3, 3};
        s->options.healthBars = true;
    }
    EXPECT_EQ(startSession(*s), std::nullopt);
    return s;
}

// Projects two opposite world corners through the main camera and rebuilds a pixel rectangle from
// them. Taking the minimum and the absolute difference keeps the size positive whichever corner
// lands lower: (300, 200) and (100, 50) give x 100, y 50, width 200, height 150.
Rect onScreen(World& w, Vec2 min, Vec2 max) {
    Camera* cam = Camera::main(w);
    Vec2 a = cam->worldToScreenPoint(Vec3(min)).xy(), b = cam->worldToScreenPoint(Vec3(max)).xy();
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool inside(const Rect& r, const Shape& s) {
    // One pixel of tolerance for rounding: on an 800 wide screen a right edge at 801 passes and
    // one at 802 fails.
    constexpr float kSlack = 1;
    return r.x >= -kSlack && r.y >= -kSlack && r.xMax() <= s.width + kSlack && r.yMax() <= s.height + kSlack;
}

// The comparisons are strict, so rectangles that only share an edge count as apart: spans 0 to 10
// and 10 to 20 do not overlap, because 10 < 10 is false.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST(ScreenShapes, EveryCustomisationControlAndLabelIsOnScreen) {
    for (const Shape& shape : kShapes) {
        auto s = start(shape, "Menu");
        World& w = *s->world;
        frames(w, 3);
        tapOn(w, w.findWithTag("Player1"));
        frames(w, 40);
        // Confirms that the tap opened the customisation screen; otherwise the loops below would
        // measure the wrong one.
        ASSERT_TRUE(GameManager::instance->CharCustomize) << shape.name;
        int controls = 0;
        for (Collider2D* c : w.findAll<Collider2D>(false)) {
            if (!c->isActiveAndEnabled()) continue;
            Bounds2D b = c->bounds();
            ++controls;
            EXPECT_TRUE(inside(onScreen(w, b.min, b.max), shape))
                << shape.name << ": " << c->gameObject().path();
        }
        // Without this floor, a screen with hardly any active colliders would pass the loop above.
        EXPECT_GT(controls, 20) << shape.name;
        for (TextLabel* l : w.findAll<TextLabel>(false)) {
            // The check projects a world position through the camera, so labels that belong to a
            // canvas are left out, as are empty ones, which show nothing.
            if (!l->isActiveAndEnabled() || l->canvas() || l->text.empty()) continue;
            Vec2 at = l->transform().position().xy();
            // Passing the same point twice gives a rectangle of zero size: the label's position is
            // tested, not the extent of its text.
            EXPECT_TRUE(inside(onScreen(w, at, at), shape)) << shape.name << ": " << l->gameObject().path();
        }
    }
}

TEST(ScreenShapes, HealthBarsAndStickPadsStayApartAndOnScreen) {
    for (const Shape& shape : kShapes) {
        auto s = start(shape, "duel");
        World& w = *s->world;
        frames(w, 30);
        std::vector<Rect> bars;
        for (const char* name : {"DuelHud/BarreGauche", "DuelHud/BarreDroite"}) {
            GameObject* bar = w.findPath(name);
            ASSERT_TRUE(bar && bar->activeInHierarchy()) << name;
            auto* sprite = bar->get<SpriteRenderer>();
            ASSERT_TRUE(sprite && sprite->sprite.get());
            Vec2 pos = bar->transform().position().xy();
            Vec3 scale = bar->transform().lossyScale();
            // Takes a corner of the sprite's own bounds to world space by scale, then position. A
            // corner at x -0.5 with scale 4 on a bar at x -3 lands at -5. Rotation is not applied.
            auto scaled = [&](Vec2 v) { return pos + Vec2{v.x * scale.x, v.y * scale.y}; };
            bars.push_back(onScreen(w, scaled(sprite->sprite->boundsMin), scaled(sprite->sprite->boundsMax)));
            EXPECT_TRUE(inside(bars.back(), shape)) << shape.name << ": " << name;
        }
        EXPECT_FALSE(overlap(bars[0], bars[1])) << shape.name << ": the health bars";
        std::vector<Rect> pads;
        for (StickPad* pad : w.findAll<StickPad>(false))
            if (pad->isActiveAndEnabled()) pads.push_back(pad->gameObject().get<UIImage>()->rect());
        // Must be an ASSERT, since the overlap check below indexes both entries.
        ASSERT_EQ(pads.size(), 2u) << shape.name;
        for (const Rect& r : pads) EXPECT_TRUE(inside(r, shape)) << shape.name << ": a pad";
        EXPECT_FALSE(overlap(pads[0], pads[1])) << shape.name << ": the pads";
    }
}

}  // namespace
}  // namespace rc::test
