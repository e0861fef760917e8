#include "survival/VideSurvie.h"

#include "match/round_end.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "survival/survival_bars.h"

namespace rc {

void VideSurvie::awake() {
    if (!JoueurVIe) JoueurVIe = survival_bars::playerOne(world());
    // A survival run ends on its bar only: the fight scene's round-end objects (its bottomless pit)
    // must not end it as a duel round.
    round_end::disableDecisiveContacts(world());
}

void VideSurvie::onTriggerEnter(Collider2D& other) {
    GameObject& o = other.gameObject();
    if (survival_bars::isFighterPart(o)) {
        if (barre* bar = survival_bars::of(o, JoueurVIe.get())) bar->Hp = 0;
        return;
    }
    Rigidbody2D* body = other.attachedRigidbody();
    if (body && body->bodyType == RigidbodyType2D::Dynamic) body->gameObject().setActive(false);
}

}  // namespace rc
