/*
 * Steers the weapon's body by the aim and spends each released attack on a star throw or, once
 * three throws are counted, on a dash. NumberShuriken selects between them, Cooldown spaces the
 * attacks, and FireCooldown times the dash separately. startDash changes the steering force, the
 * collider and the holder, and endDash puts them back, so the two must stay paired.
 */
#include "weapons/Shuriken.h"

#include "platform/physics/collider2d.h"
#include "weapons/shooter.h"
#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

void Shuriken::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    rb = gameObject().get<Rigidbody2D>();
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
}

void Shuriken::start() { shooter::freeShots(gameObject(), {Montagne}); }

void Shuriken::fixedUpdate() {
    Cooldown -= 1;
    timeFirsAtt += 1;
    frame::steer(rb.get(), direction, maniment, world().time().fixedDeltaTime);
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    if (direction != Vec2{}) Power = direction;
    // Cooldown goes on below zero, so this equality holds on a single step. A starting value of 0
    // is already -1 here and shows nothing.
    if (Cooldown == 0) showNextPower();
    frame::readyStep(direction, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);

    // Counted before a new dash can start, so the first decrement comes one step after the launch:
    // 120 is seen on step 1 and 3 on step 118, where the dash ends.
    if (FireCooldown > 0) {
        const int before = FireCooldown;
        FireCooldown -= 1;
        if (before == kDashEndsAt) endDash();
    }
    if (directionChosen) {
        // Set before the branch because startDash replaces it with 125; after a dash that leaves 7
        // steps between its end on step 118 and the next power being shown.
        Cooldown = kCooldown;
        directionChosen = false;
        if (NumberShuriken < kStars)
            throwStar();
        else
            startDash();
    }
}

// Shown once, on the step the cooldown runs out.
void Shuriken::showNextPower() {
    if (NumberShuriken < kStars) {
        if (SpriteRenderer* s = symboleUlt.get()) s->setEnabled(true);
    } else if (GameObject* indic = FireCooldownIndic.get()) {
        indic->setActive(true);
    }
}

// One star, taken from wherever the last throw left it.
void Shuriken::throwStar() {
    if (source) source->playOneShot(PowerAbility);
    if (SpriteRenderer* s = symboleUlt.get()) s->setEnabled(false);
    if (GameObject* star = Montagne.get()) {
        weapon_pose::placeAt(*star, transform(), {{}, 180});
        // Power is the last non-zero aim, so it is applied along the world axes and not along
        // those of the star, which was just turned by 180.
        weapon_pose::launch(*star, Power * kThrowImpulse, weapon_pose::Axes::World);
        if (auto* body = star->get<Rigidbody2D>()) body->addTorque(float(world().random().range(-200, 200)));
    }
    NumberShuriken += 1;
}

void Shuriken::startDash() {
    if (source) source->playOneShot(PowerAbilityUltime);
    if (GameObject* indic = FireCooldownIndic.get()) indic->setActive(false);
    FireCooldown = kDashSteps;
    maniment *= kDashForce;
    Cooldown = kDashCooldown;
    if (GameObject* f = fire.get()) f->setActive(true);
    setOwnCollider(false);
    if (GameObject* holder = PlayerParent.get()) ghost_.apply(*holder, 0);
    if (rb) rb->addForce(Power * kDashImpulse, ForceMode::Impulse);
    NumberShuriken = 0;
}

void Shuriken::endDash() {
    maniment /= kDashForce;
    if (GameObject* f = fire.get()) f->setActive(false);
    ghost_.restore();
    setOwnCollider(true);
}

void Shuriken::setOwnCollider(bool on) {
    if (auto* c = gameObject().get<Collider2D>()) c->setEnabled(on);
}

// A round that ends during the dash leaves no ghost and no weapon without its collider.
void Shuriken::onDisable() {
    if (FireCooldown <= kDashEndsAt) return;
    // Zeroed so that a later onDestroy stops at the check above and does not divide maniment by 20
    // a second time.
    FireCooldown = 0;
    endDash();
}
void Shuriken::onDestroy() { onDisable(); }

}  // namespace rc
