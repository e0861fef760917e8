#pragma once
// Marks what appears when a second player joins a survival run.
#include "platform/core/behaviour.h"

namespace rc {

class skip final : public Behaviour {
    RC_CLASS(skip)
};

}  // namespace rc
