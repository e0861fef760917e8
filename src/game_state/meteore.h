#pragma once
// Marks meteors.
#include "platform/core/behaviour.h"

namespace rc {

class meteore final : public Behaviour {
    RC_CLASS(meteore)
};

}  // namespace rc
