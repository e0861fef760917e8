#pragma once
// The home scene's accessory catalogue: marks every accessory available or locked from the unlock
// mask, and shows a padlock over each side's accessory preview while the one on display is locked.
#include <vector>

#include "game_state/GameManager.h"
#include "game_state/SkinBleu.h"
#include "game_state/SkinRouge.h"
#include "platform/core/behaviour.h"

namespace rc {

class SkinManager final : public Behaviour {
    RC_CLASS(SkinManager)
  public:
    std::vector<Handle<SkinBleu>> skinB;
    std::vector<Handle<SkinRouge>> skinR;
    Handle<GameManager> Gmanaj;
    int SkinMaskNumber = 0;
    int limitNumber = 0;  // highest power of two not above the mask
    int SkinAssetNumber = 0;
    Handle<GameObject> VerrouBleu;
    Handle<GameObject> VerrouRouge;
    RC_FIELDS(skinB, skinR, Gmanaj, SkinMaskNumber, limitNumber, SkinAssetNumber, VerrouBleu, VerrouRouge)

    // Builds the catalogue from the record's mask.
    void DataSkin();
    // Padlocks, and a menu refresh request, every 0.2 s.
    void activeSkin();
    // Marks entry pair SkinAssetNumber available where the mask has its unlock bit.
    void CheckAvailableSkin();
    RC_METHODS(&SkinManager::DataSkin, &SkinManager::activeSkin, &SkinManager::CheckAvailableSkin)

    void start() override;
};

}  // namespace rc
