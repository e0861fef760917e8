#pragma once
// Marks a fighter's outline parts.
#include "platform/core/behaviour.h"

namespace rc {

class Articulation final : public Behaviour {
    RC_CLASS(Articulation)
};

}  // namespace rc
