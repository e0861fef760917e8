/*
 * Moves its object towards Joueur on each physics step at three times the remaining gap per
 * second, coming to rest delay units to the side.
 */
#include "fighters/camerafollow.h"
#include "platform/core/world.h"

namespace rc {

void camerafollow::fixedUpdate() {
    if (!Joueur) return;
    Vec3 target = Joueur->transform().position();
    Vec3 here = transform().position();
    xpos = (delay + target.x - here.x) * 3;
    ypos = (target.y - here.y) * 3;
    float dt = world().time().fixedDeltaTime;
    transform().translate({xpos * dt, 0, 0}, Space::Self);
    transform().translate({0, ypos * dt, 0}, Space::Self);
}

}  // namespace rc
