#pragma once
// A trap: the first touch by a fighter part or a weapon arms it (sound, armed colour), and on the third
// step after that it switches itself off and shows its explosion in its place.
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"

namespace rc {

class Trap : public Behaviour {
    RC_CLASS(Trap)
  public:
    Handle<GameObject> piege;                   // the visible sprite
    bool Etat = false;                          // armed, the countdown runs
    int timeDisapear = 0;                       // steps since the touch
    Vec3 Pos1, Pos2;                            // not used
    Handle<GameObject> SecondPart, ParentPart;  // not used
    bool Fixe = false;                          // not used
    Color ColorGrenade = {1, 0.2f, 0.1f, 1};
    Handle<GameObject> Explose;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;          // not used
    Handle<GameObject> Manager, Camera;  // not used
    RC_FIELDS(piege, Etat, timeDisapear, Pos1, Pos2, SecondPart, ParentPart, Fixe, ColorGrenade, Explose,
              source, PowerAbility, gManag, Manager, Camera)

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& c) override;

  private:
    void reset();
};

}  // namespace rc
