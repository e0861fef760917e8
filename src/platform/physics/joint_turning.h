#pragma once
// The last move of the joint correction, for the groups no straight move frees: a sword wedged between
// its holder's hand and a wall, a head under a ceiling while the feet stand on the floor, an arm caught
// between the blade and the ground. Their bodies are placed again, free to turn as well as move: each
// joint pulled together by moving and turning its two bodies by their shares of mass and inertia, each
// body pushed back out of the fixed surfaces it would go into, over and over. The new poses are kept
// only when they leave every joint of the group closer and no body deeper in a surface.
#include <box2d/box2d.h>

#include <vector>

#include "platform/physics/joint_projection.h"

namespace rc {

// `moved` holds each body's shift so far (one entry per JointLinks body). Groups with a joint still
// open past `slack` are solved again; their bodies' shifts are replaced and `turned` (zero on entry)
// gets each body's turn in radians.
void turnWedgedGroups(const b2World& world, const JointLinks& joints, float slack, std::vector<b2Vec2>& moved,
                      std::vector<float>& turned);

}  // namespace rc
