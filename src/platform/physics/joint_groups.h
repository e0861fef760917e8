#pragma once
// The first move of the joint correction: bodies joined into a tree (a fighter and the weapon in its
// hand) are shifted so that every joint of the tree closes at once, and the group as a whole keeps its
// centre of mass, unless that pushes one of its bodies into a surface it rests on: then the whole
// group shifts by the least that keeps out of them all. Pair-by-pair passes would need dozens of
// rounds to carry a correction along an arm to a trunk that the legs hold on the floor.
#include <vector>

#include "platform/physics/body_limits.h"
#include "platform/physics/joint_projection.h"

namespace rc {

// Adds to `moved` (one entry per body, zero on entry) each body's shift. Joints open by at most `slack`
// are left as they are; the others are pulled in to `pullTo`. A group whose surfaces and pins leave no
// common shift, and joints that close a loop, are left to the passes.
void shiftJointGroups(const std::vector<PinLink>& links, const std::vector<b2Body*>& bodies,
                      BodyLimits& limits, float slack, float pullTo, std::vector<b2Vec2>& moved);

}  // namespace rc
