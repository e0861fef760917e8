#pragma once
// An arena preview of the customisation screen.
#include "platform/core/behaviour.h"

namespace rc {

class map final : public Behaviour {
    RC_CLASS(map)
  public:
    int MapNum = 0;  // the arena it shows; -1 is the survival arena
    int LevelADebloquer = 0;
    RC_FIELDS(MapNum, LevelADebloquer)
};

}  // namespace rc
