/*
 * Switches the linked KnockBack object on at each enable, if set.
 */
#include "combat/explsionActiveKnockBack.h"

namespace rc {

void explsionActiveKnockBack::onEnable() {
    if (KnockBack) KnockBack->setActive(true);
}

}  // namespace rc
