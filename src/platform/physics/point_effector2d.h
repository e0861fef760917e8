#pragma once
// Pushes bodies away from the effector's position (a negative magnitude pulls them to it).
#include "platform/core/reflect.h"
#include "platform/physics/effector2d.h"

namespace rc {

// How the force falls off with the (scaled) distance from the centre.
enum class EffectorForceMode2D { Constant, InverseLinear, InverseSquared };
RC_ENUM_NAMES(EffectorForceMode2D, "Constant", "InverseLinear", "InverseSquared")

class PointEffector2D final : public Effector2D {
    RC_CLASS(PointEffector2D)
  public:
    float forceMagnitude = 0;  // N
    float distanceScale = 1;
    EffectorForceMode2D forceMode = EffectorForceMode2D::Constant;
    RC_FIELDS(colliderMask, forceMagnitude, distanceScale, forceMode)

    void apply(const std::vector<Rigidbody2D*>& bodies) override;
};

}  // namespace rc
