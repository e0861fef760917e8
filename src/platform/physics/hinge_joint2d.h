#pragma once
// A pin between two bodies, or a body and the world. Angles are this body's turn relative to the
// connected one (counter-clockwise positive), measured from the pose when the joint was last made.
#include "platform/core/reflect.h"
#include "platform/physics/joint2d.h"

namespace rc {

struct JointAngleLimits2D {
    float min = 0, max = 0;  // degrees
    RC_STRUCT_FIELDS(min, max)
    bool operator==(const JointAngleLimits2D&) const = default;
};

struct JointMotor2D {
    float motorSpeed = 0;          // deg/s
    float maxMotorTorque = 10000;  // N·m
    RC_STRUCT_FIELDS(motorSpeed, maxMotorTorque)
    bool operator==(const JointMotor2D&) const = default;
};

class HingeJoint2D final : public Joint2D {
    RC_CLASS(HingeJoint2D)
  public:
    bool useLimits = false;
    JointAngleLimits2D limits;
    bool useMotor = false;
    JointMotor2D motor;
    RC_FIELDS(connectedBody, enableCollision, autoConfigureConnectedAnchor, anchor, connectedAnchor,
              useLimits, limits, useMotor, motor)

    float jointAngle() const;      // degrees
    float jointSpeed() const;      // deg/s
    float referenceAngle() const;  // degrees: the bodies' relative angle when the joint was made
    float motorTorque() const;     // N·m over the last step

  protected:
    b2Joint* createNative(b2World& world, const Frame& f) override;
    void applySettings() override;
};

}  // namespace rc
