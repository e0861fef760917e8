#pragma once
// Puts its object back where it was when last activated whenever it is switched off.
#include "platform/core/behaviour.h"

namespace rc {

class DistanceCorrection : public Behaviour {
    RC_CLASS(DistanceCorrection)
  public:
    Vec2 InitPosition;
    float InitRotation = 0;  // degrees
    RC_FIELDS(InitPosition, InitRotation)

    void onEnable() override;
    void onDisable() override;
};

}  // namespace rc
