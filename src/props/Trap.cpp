/*
 * A qualifying contact sets Etat and paints the sprite, and fixedUpdate then counts steps until
 * the object switches itself off and its explosion is placed. Waking, enabling and disabling all
 * go through reset, so a trap that is switched on again starts unarmed, white and with its count
 * at 0.
 */
#include "props/Trap.h"

#include "combat/scene_refs.h"
#include "game_state/scene_names.h"
#include "platform/physics/collision2d.h"
#include "platform/render/sprite_renderer.h"
#include "props/prop_helpers.h"

namespace rc {

namespace {
constexpr int kExplodeAfter = 2;  // explodes on the step the count passes this
constexpr float kArmVolume = 0.2f;

void paint(const Handle<GameObject>& o, Color c) {
    if (auto* s = o ? o->get<SpriteRenderer>() : nullptr) s->color = c;
}
}  // namespace

void Trap::awake() {
    if (!source) source = refs::sourceOn(world(), scene_names::kSoundEffect);
    reset();
}

void Trap::onEnable() { reset(); }
void Trap::onDisable() { reset(); }

void Trap::reset() {
    timeDisapear = 0;
    Etat = false;
    paint(piege, Color::white());
}

void Trap::onCollisionEnter(const Collision2D& c) {
    GameObject* x = c.gameObject;
    if (Etat || !x) return;  // a second touch does not restart the countdown
    if (x->layer() != layers::kLeftBody && x->layer() != layers::kRightBody && !x->compareTag("arme")) return;
    if (!source) source = refs::sourceOn(world(), scene_names::kSoundEffect);
    if (source && PowerAbility) source->playOneShot(PowerAbility, kArmVolume);
    Etat = true;
    paint(piege, ColorGrenade);
}

void Trap::fixedUpdate() {
    if (!Etat) return;
    // The count reads 1, 2, 3 on the steps after the touch: 1 and 2 return here, 3 passes
    // kExplodeAfter and goes on to the explosion.
    if (++timeDisapear <= kExplodeAfter) return;
    Vec3 here = transform().position();
    gameObject().setActive(false);  // resets the trap
    if (Explose)
        props::moveAndActivate(*Explose, here);
    else
        props::warnUnset(*this, "Explose");
}

}  // namespace rc
