#include "survival/VideSurvie.h"

#include "match/round_end.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "survival/survival_bars.h"

namespace rc {

namespace {
bool isFighter(const GameObject& o) {
    const GameObject* root = &o;
    while (root->parent()) root = root->parent();
    return root->name == "Perso" || root->name == "Perso 2";
}
}  // namespace

void VideSurvie::awake() {
    if (!JoueurVIe) JoueurVIe = survival_bars::playerOne(world());
    // A survival run ends on its bar only: the fight scene's round-end objects (its bottomless pit)
    // must not end it as a duel round.
    round_end::disableDecisiveContacts(world());
}

void VideSurvie::onTriggerEnter(Collider2D& other) {
    GameObject& o = other.gameObject();
    if (isFighter(o)) {
        if (barre* bar = survival_bars::of(o, JoueurVIe.get())) bar->Hp = 0;
        return;
    }
    Rigidbody2D* body = other.attachedRigidbody();
    if (body && body->bodyType == RigidbodyType2D::Dynamic) body->gameObject().setActive(false);
}

}  // namespace rc
