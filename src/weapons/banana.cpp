/*
 * Makes a fighter who touches the peel spin, then restores the fighter and switches the peel off.
 * A collision with a body part leads to the part's parent, whose weak points go through hold();
 * fixedUpdate() twists them until the count runs out. release() serves both the timed end and
 * onDisable(), so a peel switched off early still gives back drag and balance.
 */
#include "weapons/banana.h"

#include "combat/scene_refs.h"
#include "game_state/scene_names.h"
#include "platform/physics/collision2d.h"

namespace rc {

namespace {
void setBalance(Rigidbody2D& body, bool on) {
    if (auto* balance = body.gameObject().get<Equilibre>()) balance->setEnabled(on);
}

template <class F>
void eachUnder(GameObject& o, F&& f) {
    for (GameObject* child : o.children()) {
        f(*child);
        eachUnder(*child, f);
    }
}
}  // namespace

void banana::awake() {
    if (!source) source = refs::sourceOn(world(), scene_names::kSoundEffect);
    timeDisapear = 0;
    Etat = false;
}

void banana::onEnable() {
    timeDisapear = 0;
    Etat = false;
}

void banana::onDisable() { release(); }

void banana::onCollisionEnter(const Collision2D& c) {
    GameObject* part = c.gameObject;
    if (Etat || !part || (part->layer() != layers::kLeftBody && part->layer() != layers::kRightBody)) return;
    if (GameObject* fighter = part->parent()) catchFighter(*fighter);
    // Set even when the part has no parent, so that touch uses up the peel as well.
    Etat = true;
    timeDisapear = kSpinSteps;
}

void banana::catchFighter(GameObject& fighter) {
    Parentstick = &fighter;
    rotationSide = world().random().range(0, 2) == 0 ? kSpinTorque : -kSpinTorque;
    eachUnder(fighter, [this](GameObject& o) {
        if (!o.compareTag("pointfaible")) return;
        if (auto* body = o.get<Rigidbody2D>()) hold(*body);
    });
}

void banana::hold(Rigidbody2D& body) {
    // More than two weak points: the last one found is the second.
    if (!Corps1) {
        Corps1 = &body;
        drag1_ = body.drag;
    } else {
        if (Corps2 && Corps2.get() != &body) {
            // drag2_ has room for one body, so the one being replaced gets its drag back before
            // the value is overwritten.
            Corps2->drag = drag2_;
            setBalance(*Corps2, true);
        }
        Corps2 = &body;
        drag2_ = body.drag;
    }
    body.drag = kCaughtDrag;
    setBalance(body, false);
}

void banana::fixedUpdate() {
    if (!Etat) return;
    timeDisapear -= 1;
    float spin = rotationSide * world().time().fixedDeltaTime;
    if (Corps1) Corps1->addTorque(spin, ForceMode::Impulse);
    if (Corps2) Corps2->addTorque(spin, ForceMode::Impulse);
    // Lowered before this test, the count goes from 40 to 1 in 39 steps. The release() that
    // onDisable() then runs finds both handles empty and changes nothing.
    if (timeDisapear == 1) {
        release();
        gameObject().setActive(false);
    }
}

void banana::release() {
    if (Corps1) {
        Corps1->drag = drag1_;
        setBalance(*Corps1, true);
    }
    if (Corps2) {
        Corps2->drag = drag2_;
        setBalance(*Corps2, true);
    }
    Corps1 = nullptr;
    Corps2 = nullptr;
    Etat = false;
    timeDisapear = 0;
}

}  // namespace rc
