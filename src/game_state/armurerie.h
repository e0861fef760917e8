#pragma once
// Marks the weapon rack.
#include "platform/core/behaviour.h"

namespace rc {

class armurerie final : public Behaviour {
    RC_CLASS(armurerie)
};

}  // namespace rc
