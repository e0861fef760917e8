/*
 * Hands the outline's corners, shifted by the offset but not scaled, to the shape list, and
 * reports the first field problem, with the base class's checks before the points.
 */
#include "platform/physics/polygon_collider2d.h"

#include "platform/core/value_limits.h"

namespace rc {

void PolygonCollider2D::buildShapes(Vec2, ShapeList& out) const {
    std::vector<Vec2> corners;
    corners.reserve(points.size());
    for (Vec2 p : points) corners.push_back(p + offset);
    out.polygon(std::move(corners));
}

std::optional<std::string> PolygonCollider2D::fieldProblem() const {
    if (auto p = Collider2D::fieldProblem()) return p;
    if (auto p = limits::outside("points", points, limits::kMaxLength)) return p;
    return std::nullopt;
}

}  // namespace rc
