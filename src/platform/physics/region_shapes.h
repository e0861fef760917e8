#pragma once
// The few shapes near one spot, for a run of probes there: the computer looking for ground under a
// stretch of floor, a carried fighter's parts tried against the arena. Gathered with one look-up in
// the world's tree, each probe then tests these alone and finds what the same probe of the whole
// world would.
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collision2d.h"

class b2Fixture;

namespace rc {

class Collider2D;
class PhysicsWorld;

class RegionShapes {
  public:
    using Keep = bool (*)(const Collider2D*);
    // The shapes of the colliders among the layers in the mask (bit per layer), but those `keep`
    // leaves out, that may reach into `box`, as they stood after the world's last syncTransforms().
    RegionShapes(PhysicsWorld& physics, Bounds2D box, int layerMask, Keep keep = nullptr);

    // Whether one of them holds the point, which must lie in the box.
    bool holds(Vec2 point) const;
    // Whether the segment, which must lie in the box, crosses one of them; one that holds `from`
    // inside may be missed, as with PhysicsWorld::linecastAllAsSynced.
    bool crosses(Vec2 from, Vec2 to) const;

  private:
    std::vector<b2Fixture*> fixtures_;
};

}  // namespace rc
