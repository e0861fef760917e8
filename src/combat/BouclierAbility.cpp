#include "combat/BouclierAbility.h"

#include <algorithm>

#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"

namespace rc {

void BouclierAbility::applySize(float s) {
    transform().setLocalScale({s, s, s});
    if (Collider2D* c = gameObject().get<Collider2D>()) c->setEnabled(s >= kCollidingFrom);
}

void BouclierAbility::onEnable() {
    size = baseSize;
    applySize(baseSize);
    attackedShield = false;
    reachMaxSize = false;
}

// Runs after the first activation has already shrunk the bubble to the (still zero) base size, so
// the bubble always grows from nothing.
void BouclierAbility::start() { baseSize = transform().localScale().x; }

void BouclierAbility::fixedUpdate() {
    if (size < sizeMax && !attackedShield) {
        size += growFactor;
        applySize(size);
    }
    if (size > sizeMax / 1.2f) reachMaxSize = true;
}

void BouclierAbility::onCollisionEnter(const Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->compareTag("arme")) return;
    if (!reachMaxSize) return;
    attackedShield = true;
    // Clamped at nothing: a negative scale would turn the bubble inside out.
    if (size > 0) {
        size = std::max(0.0f, size - 1);
        applySize(size);
    }
}

}  // namespace rc
