#pragma once
// Keeps a piece of the fight scene's overlay (health bars, victory labels, end message, rating
// prompt) at a fixed place on screen while the fight camera moves and zooms: its position follows
// a point of the main camera's view, its scale follows the camera's size.
#include "platform/core/behaviour.h"

namespace rc {

class HudAnchor : public Behaviour {
    RC_CLASS(HudAnchor)
  public:
    Vec2 viewport{0.5f, 0.5f};  // the point of the view: (0, 0) bottom left, (1, 1) top right
    Vec2 offset;                // from that point, in world units at the reference size
    float referenceSize = 10;   // the camera size at which the object has its own scale
    RC_FIELDS(viewport, offset, referenceSize)

    void awake() override;
    void fixedUpdate() override { follow(); }
    void lateUpdate() override { follow(); }

  private:
    void follow();
    Vec3 baseScale_{1, 1, 1};
    // What the last placing was made from: nothing to do while the camera and the object stay put.
    struct Placed {
        Vec3 camera;
        float size = -1, aspect = 0, referenceSize = 0;
        Vec2 viewport, offset;
        uint32_t version = 0;
        bool operator==(const Placed&) const = default;
    } placed_;
};

}  // namespace rc
