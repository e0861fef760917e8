/*
 * Declares a collider made of line segments and remembers the points it was last built from, so a
 * change to them can be detected.
 */
#pragma once
#include <vector>

#include "platform/physics/collider2d.h"

namespace rc {

// An open chain of segments that collide from both sides.
class EdgeCollider2D final : public Collider2D {
    RC_CLASS(EdgeCollider2D)
  public:
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
    RC_FIELDS(isTrigger, friction, bounciness, density, offset, points)

    void buildShapes(Vec2 scale, ShapeList& out) const override;
    std::optional<std::string> fieldProblem() const override;

  protected:
    bool geometryChanged() const override { return points != builtPoints_; }
    void rememberGeometry() override { builtPoints_ = points; }

  private:
    // Empty until rememberGeometry first runs, so the two default points count as changed.
    std::vector<Vec2> builtPoints_;
};

}  // namespace rc
