/*
 * Picks the last active dialog the world lists and tests a target by climbing its parents towards
 * it.
 */
#include "platform/input/modal_scope.h"

#include "platform/core/world.h"

namespace rc {

GameObject* ModalScope::top(World& world) {
    GameObject* up = nullptr;
    for (ModalScope* m : world.findAll<ModalScope>(false))
        if (m->isActiveAndEnabled()) up = &m->gameObject();
    return up;
}

bool ModalScope::admits(World& world, const GameObject& target) {
    GameObject* dialog = top(world);
    if (!dialog) return true;
    // Starts at the target itself, so the dialog's own object is admitted too.
    for (const GameObject* o = &target; o; o = o->parent())
        if (o == dialog) return true;
    return false;
}

}  // namespace rc
