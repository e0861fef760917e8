/*
 * Copies the parent's circle radius into the local scale in lateUpdate; without a parent or circle
 * the scale stays as it was.
 */
#include "combat/CircleLook.h"

#include "platform/physics/circle_collider2d.h"

namespace rc {

void CircleLook::lateUpdate() {
    GameObject* parent = gameObject().parent();
    const CircleCollider2D* circle = parent ? parent->get<CircleCollider2D>() : nullptr;
    if (!circle) return;
    transform().setLocalScale({circle->radius, circle->radius, 1});
}

}  // namespace rc
