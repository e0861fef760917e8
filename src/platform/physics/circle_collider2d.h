#pragma once
#include "platform/physics/collider2d.h"

namespace rc {

// Stays round under uneven scale: the radius follows the larger scale axis.
class CircleCollider2D final : public Collider2D {
    RC_CLASS(CircleCollider2D)
  public:
    float radius = 0.5f;
    RC_FIELDS(isTrigger, friction, bounciness, density, offset, radius)

    void buildShapes(Vec2 scale, ShapeList& out) const override;
    std::optional<std::string> fieldProblem() const override;

  protected:
    bool geometryChanged() const override { return radius != builtRadius_; }
    void rememberGeometry() override { builtRadius_ = radius; }

  private:
    float builtRadius_ = 0;
};

}  // namespace rc
