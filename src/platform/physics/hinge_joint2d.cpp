/*
 * Makes a Box2D revolute joint and drives its limits and motor from fields held in degrees.
 * createNative sets only the frame; limits and motor arrive through applySettings, which first
 * replaces unusable values. The read-outs convert back to degrees and give 0 while no joint
 * exists.
 */
#include "platform/physics/hinge_joint2d.h"

#include <fmt/format.h>

#include "platform/core/world.h"
#include "platform/physics/box2d_glue.h"
#include "platform/physics/physics_world.h"

namespace rc {

namespace {
// The unchecked cast holds because createNative makes nothing but revolute joints.
b2RevoluteJoint* revolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
}  // namespace

b2Joint* HingeJoint2D::createNative(b2World& world, const Frame& f) {
    b2RevoluteJointDef def;
    fillDef(def, f);
    // Box2D subtracts this from the bodies' relative angle, so jointAngle starts at 0.
    def.referenceAngle = f.referenceAngle;
    return world.CreateJoint(&def);
}

void HingeJoint2D::applySettings() {
    b2RevoluteJoint* j = revolute(joint_);
    float lo = limits.min, hi = limits.max;
    // Box2D asserts lower <= upper in SetLimits, so min 30 with max 10 must be caught here.
    if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi) {
        phys_->warn(*this, fmt::format("limits [{}, {}] need finite min <= max; limits turned off", lo, hi));
        useLimits = false;
        limits = {};
        lo = hi = 0;
    }
    float speed = motor.motorSpeed, torque = motor.maxMotorTorque;
    if (!std::isfinite(speed) || !std::isfinite(torque) || torque < 0) {
        phys_->warn(*this, fmt::format("motor speed {} and maxMotorTorque {} need finite values, torque not "
                                       "negative; motor turned off",
                                       speed, torque));
        useMotor = false;
        motor = {};
        // The locals were copied before the reset, so they need refreshing too; torque takes the
        // struct's default, 10000.
        speed = 0;
        torque = motor.maxMotorTorque;
    }
    // Box2D's setters only wake the bodies when a value actually changes.
    j->EnableLimit(useLimits);
    j->SetLimits(lo * kDeg2Rad, hi * kDeg2Rad);
    j->EnableMotor(useMotor);
    j->SetMotorSpeed(speed * kDeg2Rad);
    j->SetMaxMotorTorque(torque);
}

float HingeJoint2D::jointAngle() const { return joint_ ? revolute(joint_)->GetJointAngle() * kRad2Deg : 0; }

float HingeJoint2D::jointSpeed() const { return joint_ ? revolute(joint_)->GetJointSpeed() * kRad2Deg : 0; }

float HingeJoint2D::referenceAngle() const {
    return joint_ ? revolute(joint_)->GetReferenceAngle() * kRad2Deg : 0;
}

float HingeJoint2D::motorTorque() const {
    if (!joint_) return 0;
    float dt = phys_->world().time().fixedDeltaTime;
    // Box2D multiplies the step's impulse by this inverse: a step of 0.02 s gives 50. A zero step
    // reports 0 instead of dividing by it.
    return revolute(joint_)->GetMotorTorque(dt > 0 ? 1.0f / dt : 0.0f);
}

}  // namespace rc
