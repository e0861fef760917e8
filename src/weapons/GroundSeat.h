#pragma once
// Sets a raised object down on the arena's ground each time it starts: it drops straight down onto
// the first ground below it, or climbs out when it starts inside the ground, so a mound, rock or
// piston stands on the floor instead of hanging in the air or lying buried. With no ground within
// `reach` (over a gap) it stays where it was put.
#include "platform/core/behaviour.h"

namespace rc {

class GroundSeat : public Behaviour {
    RC_CLASS(GroundSeat)
  public:
    static constexpr float kProbeStep = 0.05f;

    float reach = 6;
    RC_FIELDS(reach)

    void onEnable() override;
};

}  // namespace rc
