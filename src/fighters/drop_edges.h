#pragma once
// Where the floor ends over a fall. A kill box far under an arena with open edges lies too deep for
// the computer's margins to notice it, yet a step off the edge is a step into it. Each stretch of such
// a box that no ground overhangs becomes a box of its own, raised to the top of the ledge beside it, so
// the edge is kept clear of like the bank of a pit. The ground does not move: this is looked up once
// an arena.
#include <vector>

#include "platform/physics/collision2d.h"

namespace rc {

class PhysicsWorld;

namespace drop_edges {

// The drops over the wide boxes of `hazards` (those wider than `widerThan`), within `halfSpan` of the
// arena's middle.
std::vector<Bounds2D> find(PhysicsWorld& physics, const std::vector<Bounds2D>& hazards, float widerThan,
                           float halfSpan);

}  // namespace drop_edges
}  // namespace rc
