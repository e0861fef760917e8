#pragma once
// What the computer counts as ground to stand on when it looks over a pit or an open edge: solid pieces
// of the ground and anchor layers that are not deadly themselves.
#include "game_state/scene_names.h"
#include "match/endgame.h"
#include "platform/physics/collider2d.h"

namespace rc::standing_ground {

inline constexpr int kLayerMask = (1 << layers::kGround) | (1 << layers::kAnchorSurface);

inline bool holds(const Collider2D* c) { return !c->isTrigger && !c->gameObject().get<endgame>(); }

}  // namespace rc::standing_ground
