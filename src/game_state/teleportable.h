#pragma once
// Marks objects that portals and electric fields move as one body.
#include "platform/core/behaviour.h"

namespace rc {

class teleportable final : public Behaviour {
    RC_CLASS(teleportable)
};

}  // namespace rc
