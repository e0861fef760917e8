#include "combat/explosion.h"

#include "platform/core/world.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

namespace {
Rigidbody2D* bodyOf(World& w, const char* name) {
    GameObject* o = w.find(name);
    return o ? o->get<Rigidbody2D>() : nullptr;
}
}  // namespace

void explosion::awake() {
    collision = getComponent<CircleCollider2D>();
    rbjoueur1 = bodyOf(world(), "Tete");
    rbjoueur2 = bodyOf(world(), "Tete (3)");
}

void explosion::fixedUpdate() {
    timeToActivate -= 1;
    if (timeToReset < 2) {
        transform().setLocalScale({taille, taille, taille});
        taille += 1;
    } else {
        timeToReset -= 1;
    }
}

void explosion::touchedFighter() {
    if (STOP) return;
    if (collision) collision->setEnabled(false);
    STOP = true;
    timeToReset = 200;
}

void explosion::onCollisionEnter(const Collision2D& c) {
    int layer = c.gameObject ? c.gameObject->layer() : -1;
    if (layer == 11 || layer == 8) touchedFighter();
}

void explosion::onTriggerEnter(Collider2D& other) {
    int layer = other.gameObject().layer();
    if (layer == 11 || layer == 8 || layer == 20) touchedFighter();
}

}  // namespace rc
