#pragma once
// Switches its own object off a set number of physics steps after each activation (effects, shield).
#include "platform/core/behaviour.h"

namespace rc {

class DestroyInTime : public Behaviour {
    RC_CLASS(DestroyInTime)
  public:
    int time = 0;             // steps since activation
    int timeToDesactive = 0;  // lifetime in steps
    RC_FIELDS(time, timeToDesactive)

    void onEnable() override;
    void fixedUpdate() override;
};

}  // namespace rc
