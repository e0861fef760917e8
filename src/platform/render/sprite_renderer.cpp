/*
 * Draws a sprite through the painter, taking it from local units through the world to target
 * pixels. One matrix does both steps and serves for the visibility test as well as the drawing.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/render/painter.h"

namespace rc {

Affine SpriteRenderer::localToWorld() const {
    // The flip is the rightmost factor and so acts first, mirroring about the sprite's own origin
    // before the object's transform.
    return Affine::of(transform()) * Affine::scale(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
}

void SpriteRenderer::draw(Painter& painter, const View& view) {
    const Sprite* s = sprite.get();
    if (!s || color.a <= 0) return;
    Affine m = view.worldToPixels * localToWorld();
    // Skip sprites wholly off screen.
    Vec2 corners[4] = {m.apply(s->boundsMin), m.apply({s->boundsMax.x, s->boundsMin.y}),
                       m.apply(s->boundsMax), m.apply({s->boundsMin.x, s->boundsMax.y})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    // A rotation or flip can make any corner the outermost one, so all four are measured.
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    if (!painter.visible(x0, y0, x1, y1)) return;
    painter.sprite(*s, m, color);
}

}  // namespace rc
