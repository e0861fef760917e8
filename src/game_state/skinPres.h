#pragma once
// Marks further accessory display objects.
#include "platform/core/behaviour.h"

namespace rc {

class skinPres final : public Behaviour {
    RC_CLASS(skinPres)
};

}  // namespace rc
