/*
 * A box collider that remembers the size it was last built with, so that the base class's preStep
 * notices an edited size and rebuilds the fixtures.
 */
#pragma once
#include "platform/physics/collider2d.h"

namespace rc {

class BoxCollider2D final : public Collider2D {
    RC_CLASS(BoxCollider2D)
  public:
    Vec2 size{1, 1};
    RC_FIELDS(isTrigger, friction, bounciness, density, offset, size)

    void buildShapes(Vec2 scale, ShapeList& out) const override;
    std::optional<std::string> fieldProblem() const override;

  protected:
    bool geometryChanged() const override { return size != builtSize_; }
    void rememberGeometry() override { builtSize_ = size; }

  private:
    Vec2 builtSize_;
};

}  // namespace rc
