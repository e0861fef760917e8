#include "weapons/Montagne.h"

#include <fmt/format.h>

#include "game_state/scene_names.h"
#include "platform/physics/collider2d.h"
#include "weapons/weapon_frame.h"

namespace rc {

std::optional<std::string> Montagne::fieldProblem() const {
    if (rationGrossi > kMinGrowthDamping) return std::nullopt;
    return fmt::format("rationGrossi must be above {} or the mound grows without bound, not {}",
                       kMinGrowthDamping, rationGrossi);
}

void Montagne::awake() {
    if (!HasSound) return;
    weapon_frame::findSource(world(), source);
    Handle<GameManager> skinChoose;
    weapon_frame::findManager(world(), Manager, gManag, skinChoose);
}

void Montagne::onEnable() {
    if (!HasSound) return;
    // The shared source, even if another was set: the mound's own may be switched off with its weapon.
    if (GameObject* sfx = world().find(scene_names::kSoundEffect)) source = sfx->get<AudioSource>();
    if (source) source->playOneShot(PowerAbility, 1);
}

void Montagne::fixedUpdate() {
    setSize(taille);
    taille += Maxtaille - taille / rationGrossi;
}

void Montagne::onDisable() {
    taille = 0;
    setSize(0);
}

// A mound of no size has nothing to collide with: its colliders wait until it has grown.
void Montagne::setSize(float size) {
    transform().setLocalScale({size / rationTaille, size, size});
    for (Collider2D* c : gameObject().getAll<Collider2D>()) c->setEnabled(size != 0);
}

}  // namespace rc
