#include "platform/physics/edge_collider2d.h"

namespace rc {

void EdgeCollider2D::buildShapes(Vec2, ShapeList& out) const {
    for (size_t i = 1; i < points.size(); ++i) out.edge(points[i - 1] + offset, points[i] + offset);
}

}  // namespace rc
