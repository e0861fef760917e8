#pragma once
// Keeps a trunk part upright: each step it turns back with a speed proportional to its tilt,
// unless a hit has stunned it.
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

class Equilibre : public Behaviour {
    RC_CLASS(Equilibre)
  public:
    Handle<Rigidbody2D> rb2D;
    float revSpeed = 50;
    float stun = 0;
    Handle<Rigidbody2D> rg;   // not used
    Vec2 jump;                // not used
    Handle<GameObject> Epel;  // not used
    Handle<Equilibre> equil;
    float rot = 0;
    RC_FIELDS(rb2D, revSpeed, stun, rg, jump, Epel, equil, rot)

    void awake() override;
    void fixedUpdate() override;

    // The z part of the rotation quaternion of an angle in degrees, taken the short way round.
    static float quaternionZ(float degrees);
};

}  // namespace rc
