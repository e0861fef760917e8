#pragma once
// Where the ground opens between two banks: the columns across a span in which no ground stands
// between two heights, with ground on either side. The computer reads the mouths of gorges and tracks
// from it once an arena.
#include <vector>

#include "platform/physics/collision2d.h"

namespace rc {

class PhysicsWorld;

namespace open_stretches {

struct Stretch {
    float from, to;  // the open columns' x
    float bankTop;   // the higher of the two banks' tops (no higher than `top` below)
};

// The open stretches from `from` to `to` in columns looked down from `top` to `bottom`. A gap of a
// column or two is stepped over, and an open end without a bank is no stretch.
std::vector<Stretch> between(PhysicsWorld& physics, float from, float to, float top, float bottom);

// The mouth of `s` over what lies at `bottom`, as a deadly box: up to the banks' top, and down
// through the floor, so that from inside it the way out is up, never down onto what lies there.
Bounds2D mouth(const Stretch& s, float bottom);

}  // namespace open_stretches
}  // namespace rc
