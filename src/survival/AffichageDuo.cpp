/*
 * Switches its objects on or off once, at awake, from the manager's two survival flags; without a
 * manager they go off.
 */
#include "survival/AffichageDuo.h"

#include "combat/scene_refs.h"
#include "game_state/GameManager.h"

namespace rc {

void AffichageDuo::awake() {
    const GameManager* gm = refs::gameManager(world());
    const bool duo = gm && gm->Survival && gm->TwoPlayerSurvival;
    for (auto& o : Objets)
        if (o) o->setActive(duo);
}

}  // namespace rc
