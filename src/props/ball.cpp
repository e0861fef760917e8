#include "props/ball.h"

#include <limits>

#include "platform/physics/collision2d.h"
#include "props/prop_helpers.h"

namespace rc {

void ball::onEnable() { TimeDestroy = 0; }

void ball::onCollisionEnter(const Collision2D& c) {
    if (TimeDestroy > 0) return;  // already bursting
    TimeDestroy = 5;
    if (c.gameObject && c.gameObject->compareTag("arme")) TimeDestroy = 4;
    if (InstantDestroy) TimeDestroy = 2;
}

void ball::fixedUpdate() {
    int old = TimeDestroy;
    // The idle count keeps going down; it stops at the floor instead of wrapping round.
    if (TimeDestroy > std::numeric_limits<int>::min()) --TimeDestroy;
    if (old != 2) return;
    Vec3 here = transform().position();
    gameObject().setActive(false);
    if (IsViolet) return;
    if (!shootExplosion) return props::warnUnset(*this, "shootExplosion");
    if (shootExplosion->activeInHierarchy()) return;  // the burst is still showing
    props::moveAndActivate(*shootExplosion, here);
}

}  // namespace rc
