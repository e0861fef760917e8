#include "platform/physics/box_collider2d.h"

namespace rc {

void BoxCollider2D::buildShapes(Vec2, ShapeList& out) const {
    Vec2 h = size * 0.5f;
    Vec2 o = offset;
    out.polygon(
        {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}});
}

}  // namespace rc
