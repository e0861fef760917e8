#pragma once
// The free swords of an arena, one per player: each is steered by its player's stick, so the pair
// only wakes in a duel of two people, and hands each sword its stick. Otherwise the swords stay
// asleep and out of the way.
#include "platform/core/behaviour.h"

namespace rc {

class SwordPair : public Behaviour {
    RC_CLASS(SwordPair)
  public:
    void awake() override;
};

}  // namespace rc
