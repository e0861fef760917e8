#pragma once
// Names the weaponChoose pool that this pre-placed projectile belongs to on each side, so the
// weapon's template lists its pool once and weaponChoose can clear the pools nobody uses.
#include <string>

#include "platform/core/behaviour.h"

namespace rc {

class PoolSlot : public Behaviour {
    RC_CLASS(PoolSlot)
  public:
    std::string left;   // e.g. "FlecheBLeu"
    std::string right;  // e.g. "FlecheRouge"
    bool PlayerOneOrTwo = false;
    RC_FIELDS(left, right, PlayerOneOrTwo)

    const std::string& field() const { return PlayerOneOrTwo ? right : left; }
};

}  // namespace rc
