#include "monetization/AdsShowGame.h"

#include "game_state/SceneLookup.h"

namespace rc {

void AdsShowGame::start() {
    Manager = lookup::require(world(), "GameManager", "AdsShowGame");
    gManag = Manager ? Manager->get<GameManager>() : nullptr;
}

}  // namespace rc
