#pragma once
// Pushes bodies in one direction, like wind or a conveyor.
#include "platform/core/reflect.h"
#include "platform/physics/effector2d.h"

namespace rc {

class AreaEffector2D final : public Effector2D {
    RC_CLASS(AreaEffector2D)
  public:
    float forceAngle = 0;         // degrees, counter-clockwise from +x
    bool useGlobalAngle = false;  // otherwise the angle turns with the effector's object
    float forceMagnitude = 0;     // N
    RC_FIELDS(colliderMask, forceAngle, useGlobalAngle, forceMagnitude)

    void apply(const std::vector<Rigidbody2D*>& bodies) override;
};

}  // namespace rc
