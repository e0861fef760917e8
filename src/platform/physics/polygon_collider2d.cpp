#include "platform/physics/polygon_collider2d.h"

namespace rc {

void PolygonCollider2D::buildShapes(Vec2, ShapeList& out) const {
    std::vector<Vec2> corners;
    corners.reserve(points.size());
    for (Vec2 p : points) corners.push_back(p + offset);
    out.polygon(std::move(corners));
}

}  // namespace rc
