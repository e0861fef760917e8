#pragma once
// A leg: swings back and forth against the other leg, switching only while the fighter is pushed
// sideways and the legs have spread, and points its foot the way the fighter walks.
#include "fighters/PlayerDirection.h"
#include "platform/core/behaviour.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

class Jambe : public Behaviour {
    RC_CLASS(Jambe)
  public:
    JointMotor2D jambe1;  // not used
    Handle<GameObject> jambe2;
    Handle<Rigidbody2D> rb;
    Handle<Jambe> autrejambe;
    float anglejambe = 0;
    float MaxSpeed = 0;  // not used
    float direction = 0;
    bool moove1 = false;  // not used
    float POWER = 0;      // not used
    int state = 1;
    int time = 0;
    Handle<GameObject> DirectionBras;
    Handle<PlayerDirection> BrasMove;
    float revSpeed = 0;
    bool droitier = false;  // no effect
    Handle<GameObject> pied;
    Vec2 WeaponMoove;  // the held weapon's dash, written every step by the sword and the hammer
    RC_FIELDS(jambe1, jambe2, rb, autrejambe, anglejambe, MaxSpeed, direction, moove1, POWER, state, time,
              DirectionBras, BrasMove, revSpeed, droitier, pied, WeaponMoove)

    void awake() override;
    void fixedUpdate() override;

  private:
    HingeJoint2D* ownHinge() const { return ownHinge_.get(); }
    HingeJoint2D* footHinge() const { return footHinge_.get(); }
    float hingeAngle() const;
    void orientFoot(float x, float w);
    void gait(float x, float w);

    // Looked up once: the leg's hinge and its foot's, read every step.
    Handle<HingeJoint2D> ownHinge_, footHinge_;
};

}  // namespace rc
