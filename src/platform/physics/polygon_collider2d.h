#pragma once
#include <vector>

#include "platform/physics/collider2d.h"

namespace rc {

// Any simple outline; concave ones and those with more than eight corners are split into pieces.
class PolygonCollider2D final : public Collider2D {
    RC_CLASS(PolygonCollider2D)
  public:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    RC_FIELDS(isTrigger, friction, bounciness, density, offset, points)

    void buildShapes(Vec2 scale, ShapeList& out) const override;
    std::optional<std::string> fieldProblem() const override;

  protected:
    bool geometryChanged() const override { return points != builtPoints_; }
    void rememberGeometry() override { builtPoints_ = points; }

  private:
    std::vector<Vec2> builtPoints_;
};

}  // namespace rc
