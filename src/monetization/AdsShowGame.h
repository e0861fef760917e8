#pragma once
// An advert point of a scene; it only finds the game-state record.
#include "game_state/GameManager.h"
#include "platform/core/behaviour.h"

namespace rc {

class AdsShowGame final : public Behaviour {
    RC_CLASS(AdsShowGame)
  public:
    int chanceAds = 0;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    RC_FIELDS(chanceAds, gManag, Manager)

    void start() override;
};

}  // namespace rc
