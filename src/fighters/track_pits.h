#pragma once
// Where a sweeper runs in a sunken track. A train that passes under the platforms hits only who stands
// in the open stretches of its track between them: there the computer is in the way of the next train,
// whether it waits for one or follows its opponent down. Each open stretch of such a lane, with
// platforms beside it standing no higher over the lane than a fighter's shin, is a pit while a train
// is over it or will be soon, and a way across the rest of the time. The lanes and the ground do not
// move: the pits are looked up once an arena, and only the trains are followed.
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/physics/collision2d.h"

namespace rc {

class GameObject;
class MovibleObject;
class PhysicsWorld;
class World;

namespace track_pits {

// A sideways sweeper: what carries it, and its box's extent across about the carrier.
struct Train {
    Handle<GameObject> carrier;
    float left = 0, right = 0;
    Bounds2D lane;  // what it passes over on its journey, from where it was first seen
};

struct Pit {
    Bounds2D box;
    std::vector<Train> trains;  // those running through it
};

// The scene's sideways sweepers, as first seen.
std::vector<Train> trains(const World& world);

// The open stretches over the trains' lanes, within `halfSpan` of the arena's middle, each raised to
// the top of the platforms beside it.
std::vector<Pit> find(PhysicsWorld& physics, const std::vector<Train>& trains, float halfSpan);

// Whether a train is over `pit` now or will be within the warning a fighter needs to climb out, of
// which it keeps the share `caution`: a round that drags on makes the computer bolder.
bool running(const Pit& pit, const World& world, float caution = 1);

// The x a carrier at `x` passes over during the next `steps` steps of `mover`'s round of pause and legs,
// with `firstStep` and `secondStep` its legs' motion per step.
struct Span {
    float min, max;
};
Span travel(const MovibleObject& mover, float firstStep, float secondStep, float x, int steps);

}  // namespace track_pits
}  // namespace rc
