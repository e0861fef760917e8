#pragma once
// A spinning arena piece: still for 150 steps, then turning by turnSpeed degrees every step, one way
// or the other at random.
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

class roundGo : public Behaviour {
    RC_CLASS(roundGo)
  public:
    Handle<Rigidbody2D> rb;  // not used
    float turnSpeed = 0;
    int time = 0;
    int sens = 0;
    RC_FIELDS(rb, turnSpeed, time, sens)

    void awake() override;
    void fixedUpdate() override;
};

}  // namespace rc
