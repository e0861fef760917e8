#include "survival/survival_bars.h"

namespace rc::survival_bars {

barre* playerOne(World& world) {
    for (barre* b : world.findAll<barre>(true, false))
        if (!b->SurvivalModeOff) return b;
    return nullptr;
}

barre* of(const GameObject& part, barre* playerOneBar) {
    const GameObject* root = &part;
    while (root->parent()) root = root->parent();
    if (root->name == "Perso 2" && playerOneBar && playerOneBar->AutreJoueurVie)
        return playerOneBar->AutreJoueurVie.get();
    return playerOneBar;
}

}  // namespace rc::survival_bars
