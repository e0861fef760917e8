#pragma once
// Kept so scenes can carry it; it does nothing.
#include "platform/core/behaviour.h"

namespace rc {

class screenFit final : public Behaviour {
    RC_CLASS(screenFit)
};

}  // namespace rc
