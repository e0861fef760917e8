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
    float drag = 0;               // linear damping of the bodies inside, per second
    float angularDrag = 0;        // angular damping of the bodies inside, per second
    RC_FIELDS(colliderMask, forceAngle, useGlobalAngle, forceMagnitude, drag, angularDrag)

    void apply(const std::vector<Rigidbody2D*>& bodies) override;

  private:
    void damp(const std::vector<Rigidbody2D*>& bodies) const;
};

}  // namespace rc
