/*
 * Flattens the active UI into a list in drawing order. collectUi picks the enabled canvases that
 * have no canvas above them and sorts them; walk then adds each one's subtree, handing rect, scale
 * and canvas down from parent to child.
 */
#include "platform/render/ui_tree.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/render/canvas.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_image.h"

namespace rc {

namespace {

void walk(GameObject& o, Rect parent, float scale, Canvas* canvas, Vec2 screen, std::vector<UiNode>& out) {
    if (!o.activeInHierarchy()) return;
    UiNode n;
    n.object = &o;
    n.canvas = canvas;
    n.rect = parent;
    n.scale = scale;
    // A disabled canvas is passed over, so its children stay on the canvas and scale given from
    // above.
    if (auto* c = o.get<Canvas>(); c && c->enabled()) {
        n.canvas = c;
        n.scale = c->scaleFactor(screen);
        n.rect = {0, 0, screen.x, screen.y};
    } else if (auto* img = o.get<UIImage>()) {
        n.rect = img->rectIn(parent, scale);
        // A disabled image is left out of the node but still sets the rect for its children.
        if (img->enabled()) n.image = img;
    }
    if (auto* label = o.get<TextLabel>(); label && label->enabled()) n.label = label;
    out.push_back(n);
    for (GameObject* child : o.children()) walk(*child, n.rect, n.scale, n.canvas, screen, out);
}

bool underCanvas(const GameObject& o) {
    // Nested canvases are reached by walk; taking them as roots too would list their nodes twice.
    for (GameObject* p = o.parent(); p; p = p->parent())
        if (p->get<Canvas>()) return true;
    return false;
}

}  // namespace

void collectUi(World& world, Vec2 screen, std::vector<UiNode>& out) {
    out.clear();
    std::vector<Canvas*> roots;
    for (Canvas* c : world.findAll<Canvas>(false))
        if (c->isActiveAndEnabled() && !underCanvas(c->gameObject())) roots.push_back(c);
    // Stable, so canvases with equal sortingOrder keep the order findAll gave.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : roots) walk(c->gameObject(), {0, 0, screen.x, screen.y}, 1.0f, c, screen, out);
}

}  // namespace rc
