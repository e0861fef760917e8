#pragma once
// A flickering wave: its horizontal scale drifts at random, turning back at the edges of a narrow band.
#include "platform/core/behaviour.h"

namespace rc {

class waveModulation : public Behaviour {
    RC_CLASS(waveModulation)
  public:
    float Mod = 0;  // current horizontal scale
    bool Grow = false;
    RC_FIELDS(Mod, Grow)

    void awake() override;
    void fixedUpdate() override;
};

}  // namespace rc
