/*
 * Picks a head to follow at awake, unless prefDev is set, then moves towards it each physics step,
 * aiming delay above it.
 */
#include "survival/suiveur.h"

#include "game_state/scene_names.h"
#include "platform/core/world.h"

namespace rc {

void suiveur::awake() {
    if (prefDev) return;
    if (Player1) {
        // A missing right head leaves Joueur as it was; the other branch overwrites it either way.
        if (GameObject* head = world().find(scene_names::kRightHead)) Joueur = head;
    } else {
        Joueur = world().find(scene_names::kLeftHead);
    }
}

void suiveur::fixedUpdate() {
    GameObject* target = Joueur.get();
    if (!target) return;  // no head to follow (yet, or any more)
    const float dt = world().time().fixedDeltaTime;
    const Vec3 to = target->transform().position();
    const Vec3 at = transform().position();
    // The velocity is proportional to the distance: at speed 2, a target 5 away gives 10, one 1
    // away gives 2.
    xpos = speed * (to.x - at.x);
    ypos = speed * (delay + to.y - at.y);
    transform().translate({xpos * dt, 0, 0}, Space::World);
    transform().translate({0, ypos * dt, 0}, Space::World);
}

}  // namespace rc
