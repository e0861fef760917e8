/*
 * Hands over an unscaled centre but a final radius, since the base class scales only points:
 * radius 0.5 at scale (2, -3) gives 1.5.
 */
#include "platform/physics/circle_collider2d.h"

#include "platform/core/value_limits.h"

namespace rc {

void CircleCollider2D::buildShapes(Vec2 scale, ShapeList& out) const {
    out.circle(offset, radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

std::optional<std::string> CircleCollider2D::fieldProblem() const {
    if (auto p = Collider2D::fieldProblem()) return p;
    if (auto p = limits::outside("radius", radius, 0, limits::kMaxLength)) return p;
    return std::nullopt;
}

}  // namespace rc
