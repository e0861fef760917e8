#pragma once
// What sets the computer's top levels apart beyond its decisions. From level 7 up it comes round an
// opponent to the side away from the deadly piece nearest it, so that its strikes drive the opponent
// toward that piece rather than away from it. Above level 5 it also steers faster, up to the scene's
// full speed at level 9.
#include <optional>

#include "platform/core/math.h"

namespace rc::ai_skill {

// Whether a computer fighter of `level` picks its side of the opponent.
bool picksSide(int level);

// The point a computer fighter of `level` with its hand at `hand` steers at, for an opponent whose
// trunk is at `trunk`, with `hazard` the point of the deadly piece nearest that trunk (if any). While
// the hand is on the hazard's side of the trunk, the point lies beyond the trunk on the other side and a
// little above, so the approach goes over and round; from the far side it is the trunk itself.
Vec2 aimPoint(int level, Vec2 trunk, std::optional<Vec2> hazard, Vec2 hand);

// Whether a computer fighter of `level` shelters behind its opponent from a sweeper: a piece crossing the
// arena takes whoever it meets first, so from this level the computer keeps the opponent between itself
// and the sweeper that will reach the opponent first.
bool shelters(int level);

// The point beyond the trunk, as seen from `sweeper` (where the sweeper is), that a sheltering fighter
// with its hand at `hand` steers at: round and over the opponent while on the sweeper's side, then close
// behind it.
Vec2 shelterPoint(Vec2 trunk, Vec2 sweeper, Vec2 hand);

// The share of its steering speed a computer fighter of `level` uses: 0.8 up to level 5, then 0.05
// more per level, 1 at level 9.
float speedShare(int level);

}  // namespace rc::ai_skill
