#pragma once
// The banana peel placed in arenas: a fighter who touches it spins for 39 steps with its weak
// points damped and its balance off, then the peel goes away. Each body gets its own drag back.
#include "fighters/Equilibre.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

class banana : public Behaviour {
    RC_CLASS(banana)
  public:
    static constexpr int kSpinSteps = 40;
    static constexpr float kSpinTorque = 500;
    static constexpr float kCaughtDrag = 100;

    bool Etat = false;  // a fighter is caught
    int timeDisapear = 0;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;  // not played
    Handle<GameManager> gManag;     // not used
    Handle<GameObject> Manager;     // not used
    Handle<GameObject> Camera;      // not used
    Handle<GameObject> Parentstick;
    Handle<Rigidbody2D> Corps1, Corps2;
    float rotationSide = 0;
    RC_FIELDS(Etat, timeDisapear, source, PowerAbility, gManag, Manager, Camera, Parentstick, Corps1, Corps2,
              rotationSide)

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& c) override;

  private:
    void catchFighter(GameObject& fighter);
    void hold(Rigidbody2D& body);
    void release();
    // The drag each caught body had before, given back on release.
    float drag1_ = 0, drag2_ = 0;
};

}  // namespace rc
