#pragma once
// Where the ground opens between two banks: the columns across a span in which no ground stands
// between two heights, with ground on either side. The computer reads the mouths of gorges and tracks
// from it once an arena.
#include <vector>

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

}  // namespace open_stretches
}  // namespace rc
