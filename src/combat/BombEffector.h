#pragma once
// Shows its companion effect whenever this object is switched on.
#include "platform/core/behaviour.h"

namespace rc {

class BombEffector : public Behaviour {
    RC_CLASS(BombEffector)
  public:
    Handle<GameObject> Effet;
    RC_FIELDS(Effet)

    void onEnable() override;
};

}  // namespace rc
