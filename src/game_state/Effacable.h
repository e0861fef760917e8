#pragma once
// Marks dormant weapon parts that are cleared away once the weapons are handed out.
#include "platform/core/behaviour.h"

namespace rc {

class Effacable final : public Behaviour {
    RC_CLASS(Effacable)
};

}  // namespace rc
