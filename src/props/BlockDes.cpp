/*
 * Wears a block down with each collision from an object tagged arme, using the remaining strength
 * as both the sprite's grey level and the hit sound's volume.
 */
#include "props/BlockDes.h"

#include "combat/scene_refs.h"
#include "game_state/scene_names.h"
#include "platform/physics/collision2d.h"
#include "props/prop_helpers.h"

namespace rc {

namespace {
constexpr float kHitDamage = 0.06f;
}  // namespace

void BlockDes::awake() {
    Hp = 1;
    if (Block && !source) source = refs::sourceOn(world(), scene_names::kSoundEffect);
}

void BlockDes::onDisable() {
    Hp = 1;
    if (AppBlock) AppBlock->color = Color::white();
}

void BlockDes::onCollisionEnter(const Collision2D& c) {
    if (!c.gameObject || !c.gameObject->compareTag("arme")) return;
    // From 1, sixteen hits leave about 0.04 and the seventeenth switches the block off, with no
    // hit sound or darker tint for that last one.
    Hp -= kHitDamage;
    if (Hp <= 0) {
        gameObject().setActive(false);
        return;
    }
    if (AppBlock) AppBlock->color = {Hp, Hp, Hp, 1};
    if (!Block) return;
    if (!source) source = refs::sourceOn(world(), scene_names::kSoundEffect);
    const Asset<AudioClip>* clips[] = {&CoupArme1, &CoupArme2, &CoupArme3};
    const Asset<AudioClip>& clip = *clips[world().random().range(0, 3)];
    if (source && clip) source->playOneShot(clip, Hp);
}

}  // namespace rc
