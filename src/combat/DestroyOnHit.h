#pragma once
// Marker only: no fields, no logic.
#include "platform/core/behaviour.h"

namespace rc {

class DestroyOnHit : public Behaviour {
    RC_CLASS(DestroyOnHit)
};

}  // namespace rc
