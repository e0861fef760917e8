#pragma once
// Marks the accessory preview slots; the "Go" check reads the entry on the same object.
#include "platform/core/behaviour.h"

namespace rc {

class skin final : public Behaviour {
    RC_CLASS(skin)
};

}  // namespace rc
