#pragma once
// Holds an object at a fixed place of the screen whatever the main camera does (the persistent home
// button goes with the record into every scene): a point of the screen given as fractions of its
// width and height, plus an offset in world units at the camera size `referenceSize`. The object
// also scales with the camera's zoom.
#include "platform/core/behaviour.h"

namespace rc {

class ScreenPin final : public Behaviour {
    RC_CLASS(ScreenPin)
  public:
    Vec2 anchor{0, 1};  // top left
    Vec2 offset{1, -1};
    float referenceSize = 5;
    RC_FIELDS(anchor, offset, referenceSize)

    void awake() override;
    void start() override;
    void lateUpdate() override { place(); }
    void place();

  private:
    Vec3 baseScale_{1, 1, 1};
};

}  // namespace rc
