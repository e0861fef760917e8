#pragma once
// A weapon preview of the right side in the menu.
#include "platform/core/behaviour.h"

namespace rc {

class ArmeRouge final : public Behaviour {
    RC_CLASS(ArmeRouge)
  public:
    int num = 0;  // weapon index it shows
    RC_FIELDS(num)
};

}  // namespace rc
