#include "fighters/Equilibre.h"

#include <cmath>
#include "platform/core/world.h"

namespace rc {

namespace {
constexpr float kUprightGain = -5000;  // deg/s per unit of the quaternion's z
}

float Equilibre::quaternionZ(float degrees) {
    // Of the two quaternions of a turn, the one with w >= 0, so the part always turns back the short way.
    float d = mathf::deltaAngle(0, degrees);
    return std::sin(d * 0.5f * kDeg2Rad);
}

void Equilibre::awake() {
    rb2D = getComponent<Rigidbody2D>();
    equil = this;
}

void Equilibre::fixedUpdate() {
    Rigidbody2D* body = rb2D.get();
    if (!body) return;
    if (stun < 1)
        body->moveRotation(body->rotation() + revSpeed * world().time().fixedDeltaTime);
    else
        stun = (stun - 1) / 1.1f;
    rot = quaternionZ(body->rotation());
    revSpeed = rot * kUprightGain;
}

}  // namespace rc
