#pragma once
// Deadly pieces at the bottom of a gorge: spikes down a crevasse, a saw down a drain. From the bank
// the piece lies too deep for the computer's margins to notice it, yet a step into the mouth is a fall
// onto it. Such a piece's mouth, from the piece up to the banks' top and across the gap, is kept clear
// of like a pit. Only pieces that stay where they are count, and the ground does not move: this is
// looked up once an arena.
#include <vector>

#include "platform/physics/collision2d.h"

namespace rc {

class World;

namespace gorges {

// The mouths over the scene's fixed deadly pieces that lie in a gorge.
std::vector<Bounds2D> find(World& world);

}  // namespace gorges
}  // namespace rc
