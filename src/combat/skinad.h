#pragma once
// A fighter's (or survival opponent's) visible body part: painted in its fighter's colour, knocked
// off balance by weapon hits, made intangible for a while when it keeps bumping into bodies, and on
// survival opponents knocked out by hard hits.
#include "fighters/Equilibre.h"
#include "fighters/Jambe.h"
#include "fighters/Pied.h"
#include "fighters/PlayerDirection.h"
#include "game_state/GameManager.h"
#include "match/barre.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"

namespace rc {

class skinad : public Behaviour {
    RC_CLASS(skinad)
  public:
    Handle<GameManager> SkinChoose;
    bool Player1 = false;  // set on the right (red) fighter's parts
    int layer = 0;
    int invincib = 0;
    Handle<Equilibre> equil;
    Handle<GameObject> Corps1, Corps2;
    Handle<PlayerDirection> FollowPlayer1;
    bool AiPart = false;
    Handle<GameObject> AIParent;
    Handle<Equilibre> corpsCode1, corpsCode2;
    Handle<Pied> PiedCode1, PiedCode2;
    Handle<Jambe> JambeCode1, JambeCode2;
    int Desactive = -5;
    Handle<GameObject> AIAllBody;
    Handle<GameObject> BoutAi;
    float hauteur = 0;
    Handle<barre> JoueurVIe;
    Handle<barre> JoueurVIe2;
    float ImpactPower = 10;
    Handle<AudioSource> source;
    Asset<AudioClip> CoupStickman1, CoupStickman2, CoupStickman3;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    int randomFrappe = 0;
    float BonusScore = 0;
    RC_FIELDS(SkinChoose, Player1, layer, invincib, equil, Corps1, Corps2, FollowPlayer1, AiPart, AIParent,
              corpsCode1, corpsCode2, PiedCode1, PiedCode2, JambeCode1, JambeCode2, Desactive, AIAllBody,
              BoutAi, hauteur, JoueurVIe, JoueurVIe2, ImpactPower, source, CoupStickman1, CoupStickman2,
              CoupStickman3, gManag, Manager, Camera, randomFrappe, BonusScore)

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& c) override;

  private:
    void paint();
    void bodyContactHeat(const GameObject& o);
    void weaponHit(const Collision2D& c);
    void opponentTouch(const Collision2D& c);
    void stunTrunk(GameObject* trunk, float amount);
    void setOpponentControl(bool on);
    bool opponentUp() const;
};

}  // namespace rc
