#include "weapons/shooter.h"

namespace rc::shooter {

void freeShots(GameObject& weapon, const std::vector<Handle<GameObject>>& shots) {
    for (const auto& h : shots) {
        GameObject* branch = h.get();
        while (branch && branch->parent() && branch->parent() != &weapon) branch = branch->parent();
        if (branch && branch->parent() == &weapon) branch->setParent(weapon.parent());
    }
}

void nudge(Rigidbody2D* body, Vec2 delta) {
    if (body) body->movePosition(body->position() + delta);
}

void place(GameObject& shot, const Transform& from) {
    shot.transform().setPose(from.position(), from.rotation());
    if (auto* body = shot.get<Rigidbody2D>()) {
        // A pooled body comes back as it left; a new flight starts from rest.
        body->velocity = {};
        body->angularVelocity = 0;
    }
}

void fire(GameObject& shot, Vec2 impulseOwnAxes) {
    shot.setActive(true);
    // Turned by the transform, which a placing has already moved even if the body has not caught up.
    if (auto* body = shot.get<Rigidbody2D>())
        body->addForce(shot.transform().transformDirection(impulseOwnAxes), ForceMode::Impulse);
}

}  // namespace rc::shooter
