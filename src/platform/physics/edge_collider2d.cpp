/*
 * Turns the point list into edge shapes, one per neighbouring pair, and checks the points' range
 * after the base class's own checks.
 */
#include "platform/physics/edge_collider2d.h"

#include "platform/core/value_limits.h"

namespace rc {

void EdgeCollider2D::buildShapes(Vec2, ShapeList& out) const {
    // Starting at 1 means an empty list or a single point yields no edges.
    for (size_t i = 1; i < points.size(); ++i) out.edge(points[i - 1] + offset, points[i] + offset);
}

std::optional<std::string> EdgeCollider2D::fieldProblem() const {
    if (auto p = Collider2D::fieldProblem()) return p;
    if (auto p = limits::outside("points", points, limits::kMaxLength)) return p;
    return std::nullopt;
}

}  // namespace rc
