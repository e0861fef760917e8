#pragma once
// The bouncing laser: a bright bolt with a fully elastic body that ricochets off the ground and the
// anchor surfaces, ringing on each bounce. What it does to a fighter is left to the hit resolver on
// the same object; how long it lives, to its DestroyInTime. The object comes from the EffectLaser
// template, so every weapon that shoots one shares its look, sound and bounce.
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"

namespace rc {

class rebondLaser : public Behaviour {
    RC_CLASS(rebondLaser)
  public:
    Handle<AudioSource> source;
    Asset<AudioClip> ColisionSound;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(source, ColisionSound, gManag, Manager, Camera)

    void awake() override;
    void onCollisionEnter(const Collision2D& c) override;

    // Only these surfaces make the bounce ring; fighters and weapons are struck silently.
    static bool ringsOn(int layer);
};

}  // namespace rc
