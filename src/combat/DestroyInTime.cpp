/*
 * Counts physics steps from each enable; with timeToDesactive 60, the sixtieth step deactivates
 * the object.
 */
#include "combat/DestroyInTime.h"

#include "platform/core/world.h"

namespace rc {

void DestroyInTime::onEnable() { time = 0; }

void DestroyInTime::fixedUpdate() {
    time += 1;
    if (time >= timeToDesactive) {
        time = 0;
        gameObject().setActive(false);
    }
}

}  // namespace rc
