/*
 * Composes a frame back to front: background, world renderers sorted by layer and order, UI nodes,
 * then the ad card. Without a usable camera the world pass is skipped and the background is black,
 * but the UI is still drawn. The world pass maps through the camera's view, while the UI pass
 * works in screen pixels and flips y itself. A separate entry point fills the target with a title
 * and wrapped text instead of a scene.
 */
#include "platform/render/frame_drawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/render/ad_card_painter.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/renderer2d.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_input_field.h"
#include "platform/render/ui_tree.h"

namespace rc {

namespace {

struct Item {
    Renderer2D* renderer;
    int layer, order;
};

// Unknown layer names draw with the Default layer, wherever the project lists it.
int layerIndex(const Project& project, const std::string& name) {
    const auto& layers = project.sortingLayers;
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
    // With layers Back, Default, Front an unknown name gives 1; if Default is not listed either,
    // it gives 0, the first layer.
    return it == layers.end() ? 0 : static_cast<int>(it - layers.begin());
}

// An inactive or disabled main camera is passed over for the first usable one that findAll
// returns.
Camera* viewCamera(World& world) {
    if (Camera* c = Camera::main(world); c && c->isActiveAndEnabled()) return c;
    for (Camera* c : world.findAll<Camera>(false))
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

void drawWorld(World& world, Painter& painter, const Camera& camera) {
    View view = camera.view(painter.width(), painter.height());
    // Kept between calls only for its capacity. The raw renderer pointers are valid just for this
    // pass, hence the clear before filling.
    static thread_local std::vector<Item> items;
    items.clear();
    const Project& project = world.project();
    for (const auto& o : world.objects()) {
        if (o->isTemplate() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            auto* r = dynamic_cast<Renderer2D*>(c.get());
            if (!r || !r->enabled()) continue;
            // Labels that belong to a canvas are drawn by drawUi; without this skip they would
            // appear twice.
            if (auto* label = dynamic_cast<TextLabel*>(r); label && label->canvas()) continue;  // UI pass
            items.push_back({r, layerIndex(project, r->sortingLayerName), r->sortingOrder});
        }
    }
    // Stability matters: renderers with equal layer and order keep object and component order, so
    // overlapping ones do not swap between frames.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (const Item& it : items) it.renderer->draw(painter, view);
}

// Tints of an enabled button and an enabled input field on the same object multiply; a disabled
// one leaves the colour unchanged.
Color uiTint(const GameObject& o) {
    Color t = Color::white();
    if (auto* b = o.get<UIButton>(); b && b->enabled()) t = t * b->tint();
    if (auto* f = o.get<UIInputField>(); f && f->enabled()) t = t * f->tint();
    return t;
}

void drawUi(World& world, Painter& painter) {
    const float w = static_cast<float>(painter.width()), h = static_cast<float>(painter.height());
    static thread_local std::vector<UiNode> nodes;
    collectUi(world, {w, h}, nodes);
    for (const UiNode& n : nodes) {
        const Rect& r = n.rect;
        if (n.image) {
            Color c = n.image->color * uiTint(*n.object);
            const Sprite* s = n.image->sprite.get();
            // UI rects have y up and the target y down, so top and bottom swap: with h 600, a rect
            // from y 100 to 150 covers rows 450 to 500. A skipped image does not skip the node's
            // label.
            if (c.a <= 0 || !painter.visible(r.x, h - r.yMax(), r.xMax(), h - r.y)) {
                // nothing to see
            } else if (s) {
                Vec2 size = s->boundsMax - s->boundsMin;
                float sx = size.x > 1e-6f ? r.width / size.x : 1.0f;
                float sy = size.y > 1e-6f ? r.height / size.y : 1.0f;
                // Sprite bounds stretched over the rect; target y runs down.
                Affine m{sx, 0, 0, -sy, r.x - s->boundsMin.x * sx, h - r.y + s->boundsMin.y * sy};
                painter.sprite(*s, m, c);
            } else {
                painter.rect(r.x, h - r.yMax(), r.xMax(), h - r.y, c);
            }
        }
        if (n.label) n.label->drawInRect(painter, r, n.scale, h);
    }
}

}  // namespace

void drawFrame(World& world, DrawTarget& target) {
    Camera* camera = viewCamera(world);
    target.clear(camera ? camera->backgroundColor : Color::black());
    Painter painter(target);
    if (camera) drawWorld(world, painter, *camera);
    drawUi(world, painter);
    drawAdCard(world, painter);
    painter.flush();
}

void drawMessage(DrawTarget& target, const std::string& title, const std::string& text) {
    target.clear(Color::from255(40, 18, 24));
    Painter painter(target);
    const int w = target.width(), h = target.height();
    const int margin = std::max(12, w / 24);
    // A 1280x720 target gets margin 53, title size 51 and body size 24; the clamps keep text
    // legible on tiny targets.
    const int titlePx = std::clamp(h / 14, 14, 64), bodyPx = std::clamp(h / 30, 10, 32);
    TextRun run;
    int y = margin;
    // If the title cannot be laid out, y stays at the margin and the body starts there.
    if (layoutText(title, titlePx, TextAlignment::UpperLeft, run)) {
        painter.text(run, margin, y, Color::from255(255, 200, 120));
        y += run.height + titlePx / 2;
    }
    for (const std::string& line : wrapText(text, bodyPx, w - 2 * margin)) {
        if (!layoutText(line, bodyPx, TextAlignment::UpperLeft, run)) break;
        painter.text(run, margin, y, Color::white());
        y += run.height;
        if (y > h) break;
    }
    painter.flush();
}

}  // namespace rc
