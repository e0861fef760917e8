#pragma once
// An exploding projectile: any contact but the ground shortens its life, and whatever switches it
// off shows its explosion where it was.
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"

namespace rc {

class BombExplosion : public Behaviour {
    RC_CLASS(BombExplosion)
  public:
    Handle<GameObject> Explosion;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbilityEXPLOSE;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(Explosion, source, PowerAbilityEXPLOSE, gManag, Manager, Camera)

    void awake() override;
    void onCollisionEnter(const Collision2D& c) override;
    void onDisable() override;
};

}  // namespace rc
