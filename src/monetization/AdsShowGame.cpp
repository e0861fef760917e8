/*
 * Resolves the manager object once in start; gManag stays null when the lookup returns nothing.
 */
#include "monetization/AdsShowGame.h"

#include "game_state/SceneLookup.h"
#include "game_state/scene_names.h"

namespace rc {

void AdsShowGame::start() {
    Manager = lookup::require(world(), scene_names::kGameManager, "AdsShowGame");
    gManag = Manager ? Manager->get<GameManager>() : nullptr;
}

}  // namespace rc
