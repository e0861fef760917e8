#include "survival/PropulseurPosition.h"

#include "platform/core/world.h"
#include "platform/physics/collider2d.h"

namespace rc {

void PropulseurPosition::awake() { time = 200; }

void PropulseurPosition::fixedUpdate() {
    if (time > -4) time -= 1;
}

void PropulseurPosition::onTriggerStay(Collider2D& other) {
    if (time <= 0) return;
    const GameObject& o = other.gameObject();
    if (o.compareTag("sol") || o.compareTag("rebond")) transform().translate({0, 0.5f, 0}, Space::World);
}

}  // namespace rc
