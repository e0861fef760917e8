/*
 * Grows the object's scale step by step until a fighter is touched. Both contact callbacks lead to
 * touchedFighter, which raises timeToReset, and fixedUpdate counts that down before growth resumes
 * from the size reached.
 */
#include "combat/explosion.h"

#include "combat/scene_refs.h"
#include "game_state/scene_names.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

void explosion::awake() {
    collision = getComponent<CircleCollider2D>();
    rbjoueur1 = refs::bodyOn(world(), scene_names::kLeftHead);
    rbjoueur2 = refs::bodyOn(world(), scene_names::kRightHead);
}

void explosion::fixedUpdate() {
    timeToActivate -= 1;
    if (timeToReset < 2) {
        // The scale is written before taille grows, so a start at 0 shows size 0 first, then 1.
        transform().setLocalScale({taille, taille, taille});
        taille += 1;
    } else {
        timeToReset -= 1;
    }
}

void explosion::touchedFighter() {
    // Nothing here clears STOP, so later contacts cannot restart the pause.
    if (STOP) return;
    if (collision) collision->setEnabled(false);
    STOP = true;
    timeToReset = 200;
}

void explosion::onCollisionEnter(const Collision2D& c) {
    int layer = c.gameObject ? c.gameObject->layer() : -1;
    if (layer == layers::kRightBody || layer == layers::kLeftBody) touchedFighter();
}

// Unlike solid collisions, triggers also count a part on the ghost layer.
void explosion::onTriggerEnter(Collider2D& other) {
    int layer = other.gameObject().layer();
    if (layer == layers::kRightBody || layer == layers::kLeftBody || layer == layers::kGhost)
        touchedFighter();
}

}  // namespace rc
