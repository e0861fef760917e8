#include "props/Trap.h"

#include "platform/physics/collision2d.h"
#include "platform/render/sprite_renderer.h"
#include "props/prop_helpers.h"

namespace rc {

namespace {
constexpr int kLeftBody = 8;
constexpr int kRightBody = 11;
constexpr int kExplodeAfter = 2;  // explodes on the step the count passes this
constexpr float kArmVolume = 0.2f;

void paint(const Handle<GameObject>& o, Color c) {
    if (auto* s = o ? o->get<SpriteRenderer>() : nullptr) s->color = c;
}
}  // namespace

void Trap::awake() {
    if (!source) source = props::soundEffectSource(world());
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
    if (x->layer() != kLeftBody && x->layer() != kRightBody && !x->compareTag("arme")) return;
    if (!source) source = props::soundEffectSource(world());
    if (source && PowerAbility) source->playOneShot(PowerAbility, kArmVolume);
    Etat = true;
    paint(piege, ColorGrenade);
}

void Trap::fixedUpdate() {
    if (!Etat) return;
    if (++timeDisapear <= kExplodeAfter) return;
    Vec3 here = transform().position();
    gameObject().setActive(false);  // resets the trap
    if (Explose)
        props::moveAndActivate(*Explose, here);
    else
        props::warnUnset(*this, "Explose");
}

}  // namespace rc
