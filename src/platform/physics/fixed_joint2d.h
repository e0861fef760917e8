#pragma once
// Welds this body to the connected one (or the world) in their pose when the joint is made.
#include "platform/physics/joint2d.h"

namespace rc {

class FixedJoint2D final : public Joint2D {
    RC_CLASS(FixedJoint2D)
  public:
    float frequency = 0;  // Hz of the angular spring; 0 is rigid
    float dampingRatio = 0;
    RC_FIELDS(connectedBody, enableCollision, autoConfigureConnectedAnchor, anchor, connectedAnchor,
              frequency, dampingRatio)

  protected:
    b2Joint* createNative(b2World& world, const Frame& f) override;
    void applySettings() override;
};

}  // namespace rc
