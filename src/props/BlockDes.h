#pragma once
// A destructible block: every weapon hit takes 0.06 of its strength and greys it; it vanishes once
// nothing is left, and comes back whole if switched on again.
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

class BlockDes : public Behaviour {
    RC_CLASS(BlockDes)
  public:
    float Hp = 1;
    Handle<SpriteRenderer> AppBlock;  // the sprite that darkens
    Handle<AudioSource> source;
    Asset<AudioClip> CoupArme1, CoupArme2, CoupArme3;
    Handle<GameManager> gManag;  // not used
    Handle<GameObject> Manager;  // not used
    bool Block = false;          // play hit sounds
    RC_FIELDS(Hp, AppBlock, source, CoupArme1, CoupArme2, CoupArme3, gManag, Manager, Block)

    void awake() override;
    void onDisable() override;
    void onCollisionEnter(const Collision2D& c) override;
};

}  // namespace rc
