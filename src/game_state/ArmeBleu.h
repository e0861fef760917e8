#pragma once
// A weapon preview of the left side in the menu.
#include "platform/core/behaviour.h"

namespace rc {

class ArmeBleu final : public Behaviour {
    RC_CLASS(ArmeBleu)
  public:
    int num = 0;  // weapon index it shows
    RC_FIELDS(num)
};

}  // namespace rc
