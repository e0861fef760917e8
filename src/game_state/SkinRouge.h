#pragma once
// An accessory of the right fighter: in the menu a preview, in the fight the worn accessory.
#include "platform/core/behaviour.h"

namespace rc {

class SkinRouge final : public Behaviour {
    RC_CLASS(SkinRouge)
  public:
    int num = 0;        // accessory index
    int UnlockNum = 0;  // bit of the unlock mask that makes it available
    bool Accessible = false;
    RC_FIELDS(num, UnlockNum, Accessible)
};

}  // namespace rc
