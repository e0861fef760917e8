#include "combat/BombExplosion.h"

#include "combat/DestroyInTime.h"
#include "combat/scene_refs.h"
#include "game_state/GameManager.h"
#include "game_state/scene_names.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collision2d.h"

namespace rc {

void BombExplosion::awake() {
    if (!source) source = refs::sourceOn(world(), scene_names::kSoundEffect);
    Manager = world().find(scene_names::kGameManager);
    gManag = refs::gameManager(world());
}

void BombExplosion::onCollisionEnter(const Collision2D& c) {
    GameObject* o = c.gameObject;
    if (!o || (o->layer() == 10 && o->compareTag("sol"))) return;
    // The later in its life it hits something, the sooner it goes off.
    if (auto* life = getComponent<DestroyInTime>()) life->time *= 3;
}

void BombExplosion::onDisable() {
    // Nothing to show when the whole scene is going away.
    if (gameObject().isPendingDestroy()) return;
    if (source) source->playOneShot(PowerAbilityEXPLOSE);
    if (Explosion && !Explosion->isPendingDestroy()) {
        Explosion->transform().setPosition(transform().position());
        Explosion->setActive(true);
    }
}

}  // namespace rc
