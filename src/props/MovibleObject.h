#pragma once
// A platform that pauses, travels a first leg, travels a second leg, and pauses again, for ever. A
// kinematic body is moved through the physics so that whoever stands on it rides along.
#include "platform/core/behaviour.h"

namespace rc {

class MovibleObject : public Behaviour {
    RC_CLASS(MovibleObject)
  public:
    Vec2 Moove1;  // velocity of the first leg, units per second in own axes
    int time1Max = 0;
    int time1Actual = 0;
    Vec2 Moove2;
    int time2Max = 0;
    int time2Actual = 0;
    int timePauseMax = 0;
    int timePauseActual = 0;
    int state = 0;  // 1 first leg, 2 second leg, 3 pause; anything else is frozen
    RC_FIELDS(Moove1, time1Max, time1Actual, Moove2, time2Max, time2Actual, timePauseMax, timePauseActual,
              state)

    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;

  private:
    void restart();
    void move(Vec2 velocity);
};

}  // namespace rc
