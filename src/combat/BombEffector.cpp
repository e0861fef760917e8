/*
 * Switches the linked effect on at each enable; without a link it does nothing.
 */
#include "combat/BombEffector.h"

namespace rc {

void BombEffector::onEnable() {
    if (Effet) Effet->setActive(true);
}

}  // namespace rc
