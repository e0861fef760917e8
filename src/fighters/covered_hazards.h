#pragma once
// Deadly pieces the ground covers. A pond under a bridge or spikes under a floor lie below a fighter
// standing over them, but the deck holds it up: the computer may cross a bridge to reach its opponent
// instead of waiting at the bank until the round's end sweeps it away.
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collision2d.h"

namespace rc {

class PhysicsWorld;

namespace covered_hazards {

// `hazards` without those below `trunk` with solid ground between: straight under it, there and a
// stride to either side, so a fighter at the end of a deck still keeps clear of what lies past it; or
// beside it on the way to `target`, the opponent, from the near edge inwards, so a bridge ahead is a way
// across while an open pit is not.
std::vector<Bounds2D> uncovered(PhysicsWorld& physics, const std::vector<Bounds2D>& hazards, Vec2 trunk,
                                Vec2 target);

}  // namespace covered_hazards
}  // namespace rc
