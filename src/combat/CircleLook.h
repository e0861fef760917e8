#pragma once
// Scales its object to the radius of its parent's circle collider, so an area drawn with a sprite of
// radius 1 shows the circle it really has while a power grows or shrinks it.
#include "platform/core/behaviour.h"

namespace rc {

class CircleLook : public Behaviour {
    RC_CLASS(CircleLook)
  public:
    void lateUpdate() override;
};

}  // namespace rc
