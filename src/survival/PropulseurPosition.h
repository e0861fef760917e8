#pragma once
// A jump pad placed by the level generator: during its first 200 steps it climbs out of any ground
// it was dropped into, 0.5 a step for every ground collider it still overlaps.
#include "platform/core/behaviour.h"

namespace rc {

class PropulseurPosition : public Behaviour {
    RC_CLASS(PropulseurPosition)
  public:
    int time = 0;
    RC_FIELDS(time)

    void awake() override;
    void fixedUpdate() override;
    void onTriggerStay(Collider2D& other) override;
};

}  // namespace rc
