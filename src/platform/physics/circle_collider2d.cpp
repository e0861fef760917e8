#include "platform/physics/circle_collider2d.h"

namespace rc {

void CircleCollider2D::buildShapes(Vec2 scale, ShapeList& out) const {
    out.circle(offset, radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace rc
