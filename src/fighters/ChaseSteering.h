#pragma once
// How a computer fighter closes in on its opponent. Level 1 runs at the trunk in a straight line; the
// higher the level, the wider it keeps its trunk and its steered hand from the arena's deadly pieces, so
// it stops dropping into a spiked gorge on its way across or dragging its hand into wall spikes.
#include "platform/core/math.h"
#include "platform/physics/collision2d.h"

namespace rc {

class ChaseSteering {
  public:
    struct Scene {
        Vec2 hand;        // our steered hand
        Vec2 trunk;       // our trunk
        Vec2 target;      // the opponent's trunk
        Vec2 hazard;      // the point of the deadly arena piece nearest our trunk
        Vec2 handHazard;  // ... and nearest our hand
        bool hasHazard = false;
    };

    explicit ChaseSteering(int level);

    // Unit steering direction (or zero when already on the target).
    Vec2 direction(const Scene& s) const;

    // The point of a box nearest `p` (its centre when `p` is inside, so there is a way out).
    static Vec2 nearestPoint(const Bounds2D& box, Vec2 p);

    float hazardMargin() const { return hazardMargin_; }

  private:
    // Steering away from `from` once `part` is closer than the margin, harder the closer it is.
    Vec2 keepClear(Vec2 part, Vec2 from) const;

    float hazardMargin_ = 0;
};

}  // namespace rc
