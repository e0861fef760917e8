#pragma once
#include "platform/physics/collider2d.h"

namespace rc {

enum class CapsuleDirection2D { Vertical, Horizontal };
RC_ENUM_NAMES(CapsuleDirection2D, "Vertical", "Horizontal")

// A box with round ends, `size` being the whole extent; ends stay round under uneven scale (a limb
// stretched along its length gets longer, not fatter).
class CapsuleCollider2D final : public Collider2D {
    RC_CLASS(CapsuleCollider2D)
  public:
    Vec2 size{0.5f, 1};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
    RC_FIELDS(isTrigger, friction, bounciness, density, offset, size, direction)

    void buildShapes(Vec2 scale, ShapeList& out) const override;
    std::optional<std::string> fieldProblem() const override;

  protected:
    bool geometryChanged() const override { return size != builtSize_ || direction != builtDirection_; }
    void rememberGeometry() override {
        builtSize_ = size;
        builtDirection_ = direction;
    }

  private:
    Vec2 builtSize_;
    CapsuleDirection2D builtDirection_ = CapsuleDirection2D::Vertical;
};

}  // namespace rc
