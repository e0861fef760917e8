/*
 * Describes the box as one counter-clockwise polygon, left unscaled because the base class scales
 * the points.
 */
#include "platform/physics/box_collider2d.h"

#include "platform/core/value_limits.h"

namespace rc {

void BoxCollider2D::buildShapes(Vec2, ShapeList& out) const {
    // Size (2, 1) at offset (1, 0) spans x 0 to 2.
    Vec2 h = size * 0.5f;
    Vec2 o = offset;
    out.polygon(
        {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}});
}

std::optional<std::string> BoxCollider2D::fieldProblem() const {
    if (auto p = Collider2D::fieldProblem()) return p;
    if (auto p = limits::outside("size", size, limits::kMaxLength)) return p;
    return std::nullopt;
}

}  // namespace rc
