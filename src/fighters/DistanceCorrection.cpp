/*
 * Records position and rotation on enable and restores both on disable; z comes back as 0,
 * whatever it was.
 */
#include "fighters/DistanceCorrection.h"

namespace rc {

void DistanceCorrection::onEnable() {
    Vec3 p = transform().position();
    InitPosition = {p.x, p.y};
    InitRotation = transform().rotation();
}

void DistanceCorrection::onDisable() {
    transform().setPose({InitPosition.x, InitPosition.y, 0}, InitRotation);
}

}  // namespace rc
