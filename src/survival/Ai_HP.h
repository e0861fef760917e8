#pragma once
// A survival opponent: flies at the players with its own locomotion, turns to face where it goes,
// dies on a weapon (a point for the team) or by bumping into a fighter (that fighter's bar loses
// 0.15), shows dead eyes, switches itself off, and comes back a little faster.
#include "fighters/PlayerDirection.h"
#include "match/barre.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

class Ai_HP : public Behaviour {
    RC_CLASS(Ai_HP)
  public:
    Handle<PlayerDirection> MouvementAi;
    bool HasTouch = false;
    Handle<Rigidbody2D> rb;
    float angleRot = 0;
    int time = 0;
    Handle<GameObject> yeuxNormal;
    Handle<GameObject> yeuxMort;
    Handle<barre> JoueurVIe;
    // Sounds of a knock-out and of a bump, on the shared effects source.
    Handle<AudioSource> source;
    Asset<AudioClip> SonMort;
    Asset<AudioClip> SonChoc;
    RC_FIELDS(MouvementAi, HasTouch, rb, angleRot, time, yeuxNormal, yeuxMort, JoueurVIe, source, SonMort,
              SonChoc)

    static constexpr float kBump = 0.15f;
    static constexpr float kTopSpeed = 7.5f;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& c) override;

    void fixeJoueur();
    RC_METHODS(&Ai_HP::fixeJoueur)

  private:
    void die(const Asset<AudioClip>& sound);
    void showEyes(bool alive);
};

}  // namespace rc
