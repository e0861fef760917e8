/*
 * Takes one pooled opponent from activation to switch-off. While HasTouch is false, the repeating
 * fixeJoueur turns it along its direction of movement. die sets HasTouch, stops the movement and
 * shows the dead eyes; the same repeating call then counts time down until fixedUpdate switches
 * the object off. onDisable and onEnable put the state back for the next use.
 */
#include "survival/Ai_HP.h"

#include "combat/scene_refs.h"
#include "game_state/scene_names.h"
#include "platform/physics/collision2d.h"
#include "survival/survival_bars.h"

namespace rc {

namespace {
constexpr int kPlayerBodyLayer = layers::kLeftBody;
constexpr int kDeathCalls = 3;
}  // namespace

void Ai_HP::awake() {
    rb = getComponent<Rigidbody2D>();
    // A pooled copy is made at run time, so the scene's bar is found here, not set in content.
    if (!JoueurVIe) JoueurVIe = survival_bars::playerOne(world());
    if (!source) source = refs::sourceOn(world(), scene_names::kSoundEffect);
    invokeRepeating("fixeJoueur", 0.7f, 0.4f);
}

void Ai_HP::showEyes(bool alive) {
    if (yeuxMort) yeuxMort->setActive(!alive);
    if (yeuxNormal) yeuxNormal->setActive(alive);
}

void Ai_HP::onEnable() {
    if (PlayerDirection* m = MouvementAi.get()) {
        m->setEnabled(true);
        // The test comes before the increase, so a speed of 7.4 still rises to 7.9.
        if (m->speed < kTopSpeed) m->speed += 0.5f;
    }
    HasTouch = false;
    showEyes(true);
}

void Ai_HP::onDisable() {
    time = kDeathCalls;
    HasTouch = false;
}

void Ai_HP::fixedUpdate() {
    // After die, time goes 3, 2, 1, 0, -1, one per 0.4 s call, so the body stays for roughly 1.2
    // to 1.6 seconds.
    if (time < 0) gameObject().setActive(false);
}

void Ai_HP::fixeJoueur() {
    if (HasTouch) {
        time -= 1;
        return;
    }
    if (!MouvementAi) return;
    Vec2 d = MouvementAi->direction;
    transform().setRotation(mathf::atan2Deg(d.y, d.x) - angleRot);
}

void Ai_HP::die(const Asset<AudioClip>& sound) {
    HasTouch = true;
    if (MouvementAi) MouvementAi->setEnabled(false);
    time = kDeathCalls;
    showEyes(false);
    if (source) source->playOneShot(sound);
}

void Ai_HP::onCollisionEnter(const Collision2D& c) {
    world().log().info("AI collision");
    if (!c.gameObject) return;
    const GameObject& other = *c.gameObject;
    if (other.compareTag("arme") && !HasTouch) {
        die(SonMort);
        if (JoueurVIe && JoueurVIe->Hp > 0) JoueurVIe->TimeRecord += 1;
    }
    // die above has already set HasTouch, so a weapon that is also on the body layer scores the
    // point without costing the bar anything.
    if (other.layer() == kPlayerBodyLayer && !HasTouch) {
        // The fighter it touched pays, whichever of the two it is.
        if (barre* bar = survival_bars::of(other, JoueurVIe.get())) bar->Hp -= kBump;
        die(SonChoc);
    }
}

}  // namespace rc
