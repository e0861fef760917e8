#pragma once
// Hands out the weapons when the fight scene starts: resolves random choices, activates the chosen
// weapon's objects and the chosen accessories of each side, and clears away the dormant weapons and
// the projectile pools nobody uses. Which index activates what is the table in weapon_index.cpp.
#include <vector>
#include "game_state/GameManager.h"
#include "platform/core/behaviour.h"

namespace rc {

class weaponChoose : public Behaviour {
    RC_CLASS(weaponChoose)
  public:
    Handle<GameManager> SkinChoose;
    bool Player1 = false;  // not used
    int Choose1 = 31;      // the left side's random draw (weapon index - 1); 31: none
    int Choose2 = 31;
    Handle<GameObject> Sword1, Sword2, Yoyo1, Yoyo2, Marteau1, Marteau11, Marteau2, Marteau22, Grappin1,
        Grappin11, Grappin2, Grappin22, Shoot1, Shoot2, Baguette1, Baguette11, Baguette2, Baguette22, Arc1,
        Arc2, Boot1, Boot11, Boot2, Boot22, Punch1, Punch11, Punch2, Punch22, IceCream1, IceCream2,
        Chaussure1, Chaussure11, Chaussure2, Chaussure22, Knife1, Knife2, Guitare1, Guitare2, Katana1,
        Katana2, Bomb1, Bomb2, PortalGun1, PortalGun2, Lance1, Lance2, Faux1, Faux2, Hache1, Hache2, Scie1,
        Scie11, Scie2, Scie22, Sniper1, Sniper2, Bouclier1, Bouclier2, Gauntlet1, Gauntlet2, Spear1, Spear11,
        Spear2, Spear22, Lightsaber1, Lightsaber11, Lightsaber2, Lightsaber22, Bazouka1, Bazouka2, Pioche1,
        Pioche11, Pioche2, Pioche22, Shuriken1, Shuriken2, Pinceau1, Pinceau11, Pinceau2, Pinceau22,
        IronHand1, IronHand2;
    std::vector<Handle<GameObject>> FlecheBLeu, FlecheRouge, BombBleu, BombRouge, PiocheBleu, PiocheRouge,
        PortalBleu, PortalRouge, LightSaberBleu, LightSaberRouge, EncreBleu, EncreRouge;
    RC_FIELDS(SkinChoose, Player1, Choose1, Choose2, Sword1, Sword2, Yoyo1, Yoyo2, Marteau1, Marteau11,
              Marteau2, Marteau22, Grappin1, Grappin11, Grappin2, Grappin22, Shoot1, Shoot2, Baguette1,
              Baguette11, Baguette2, Baguette22, Arc1, Arc2, Boot1, Boot11, Boot2, Boot22, Punch1, Punch11,
              Punch2, Punch22, IceCream1, IceCream2, Chaussure1, Chaussure11, Chaussure2, Chaussure22, Knife1,
              Knife2, Guitare1, Guitare2, Katana1, Katana2, Bomb1, Bomb2, PortalGun1, PortalGun2, Lance1,
              Lance2, Faux1, Faux2, Hache1, Hache2, Scie1, Scie11, Scie2, Scie22, Sniper1, Sniper2, Bouclier1,
              Bouclier2, Gauntlet1, Gauntlet2, Spear1, Spear11, Spear2, Spear22, Lightsaber1, Lightsaber11,
              Lightsaber2, Lightsaber22, Bazouka1, Bazouka2, Pioche1, Pioche11, Pioche2, Pioche22, Shuriken1,
              Shuriken2, Pinceau1, Pinceau11, Pinceau2, Pinceau22, IronHand1, IronHand2, FlecheBLeu,
              FlecheRouge, BombBleu, BombRouge, PiocheBleu, PiocheRouge, PortalBleu, PortalRouge,
              LightSaberBleu, LightSaberRouge, EncreBleu, EncreRouge)

    void awake() override;

  private:
    void fillSlots();
    void fillPools();
    void dressAccessories();
    void activateWeapons();
    void clearDormantWeapons();
    void clearUnusedPools();
};

}  // namespace rc
