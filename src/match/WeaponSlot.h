#pragma once
// Names the weaponChoose field that holds this weapon object on each side. The weapon template
// says it once; the side parameter picks the field, so the fight scene lists no refs per weapon.
#include <string>

#include "platform/core/behaviour.h"

namespace rc {

class WeaponSlot : public Behaviour {
    RC_CLASS(WeaponSlot)
  public:
    std::string left;   // e.g. "Katana1"
    std::string right;  // e.g. "Katana2"
    bool PlayerOneOrTwo = false;
    RC_FIELDS(left, right, PlayerOneOrTwo)

    const std::string& field() const { return PlayerOneOrTwo ? right : left; }
};

}  // namespace rc
