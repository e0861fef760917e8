/*
 * Maps a fighter's part to its survival bar by the name of the topmost object above it, so a part
 * matches at any depth in the hierarchy.
 */
#include "survival/survival_bars.h"
#include "game_state/scene_names.h"

namespace rc::survival_bars {

barre* playerOne(World& world) {
    for (barre* b : world.findAll<barre>(true, false))
        if (!b->SurvivalModeOff) return b;
    return nullptr;
}

namespace {
const std::string& rootName(const GameObject& part) {
    const GameObject* root = &part;
    while (root->parent()) root = root->parent();
    return root->name;
}
}  // namespace

bool isFighterPart(const GameObject& part) {
    const std::string& root = rootName(part);
    return root == scene_names::kLeftFighter || root == scene_names::kRightFighter;
}

barre* of(const GameObject& part, barre* playerOneBar) {
    // When no second bar is linked, a right fighter's part falls back to the first player's bar.
    if (rootName(part) == scene_names::kRightFighter && playerOneBar && playerOneBar->AutreJoueurVie)
        return playerOneBar->AutreJoueurVie.get();
    return playerOneBar;
}

}  // namespace rc::survival_bars
