#include "weapons/MontagneApp.h"

#include "weapons/weapon_pose.h"

namespace rc {

namespace {
// Mounds rise straight up out of the ground, whatever the tilt of the weapon that carries them while
// they wait.
constexpr float kUpright = 0;
}  // namespace

void MontagneApp::onCollisionEnter(const Collision2D&) {
    Vec3 at = transform().position();
    if (Montagne) weapon_pose::restartAt(*Montagne, at, kUpright);
    if (MontagneCollision) weapon_pose::restartAt(*MontagneCollision, at, kUpright);
    gameObject().setActive(false);
}

}  // namespace rc
