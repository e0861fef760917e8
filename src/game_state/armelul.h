#pragma once
// Marks a weapon decoration.
#include "platform/core/behaviour.h"

namespace rc {

class armelul final : public Behaviour {
    RC_CLASS(armelul)
};

}  // namespace rc
