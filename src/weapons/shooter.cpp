/*
 * Moves shots out of a weapon's hierarchy and shifts bodies for recoil.
 */
#include "weapons/shooter.h"

namespace rc::shooter {

void freeShots(GameObject& weapon, const std::vector<Handle<GameObject>>& shots) {
    for (const auto& h : shots) {
        GameObject* branch = h.get();
        while (branch && branch->parent() && branch->parent() != &weapon) branch = branch->parent();
        // False for a null shot or one already outside, so two shots sharing a branch move it
        // once.
        if (branch && branch->parent() == &weapon) branch->setParent(weapon.parent());
    }
}

void nudge(Rigidbody2D* body, Vec2 delta) {
    if (body) body->movePosition(body->position() + delta);
}

}  // namespace rc::shooter
