/*
 * Picks a spin direction once in awake by sometimes negating turnSpeed, then counts fixed steps
 * and first rotates on step 151.
 */
#include "match/roundGo.h"

#include "platform/core/world.h"

namespace rc {

void roundGo::awake() {
    sens = world().random().range(-5, 5);
    if (sens >= 1) turnSpeed = -turnSpeed;
}

void roundGo::fixedUpdate() {
    time += 1;
    if (time > 150) transform().rotate(turnSpeed);
}

}  // namespace rc
