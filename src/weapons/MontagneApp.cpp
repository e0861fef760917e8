#include "weapons/MontagneApp.h"

#include "weapons/weapon_pose.h"

namespace rc {

// The mound stands at the angle it was made with, not at the tilt of the weapon that carries it
// while it waits.
void MontagneApp::onCollisionEnter(const Collision2D&) {
    Vec3 at = transform().position();
    float angle = Montagne ? Montagne->transform().localRotation() : 0;
    if (Montagne) weapon_pose::restartAt(*Montagne, at, angle);
    if (MontagneCollision) weapon_pose::restartAt(*MontagneCollision, at, angle);
    gameObject().setActive(false);
}

}  // namespace rc
