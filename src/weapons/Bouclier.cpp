/*
 * Gives a shield one of two powers, drawn at random on waking and whenever the cooldown reaches
 * zero: a giant charging shield or a shock wave. Power keeps the draw through the cooldown, since
 * chargePhases needs it to carry on the charge after fire has returned. The charge changes scale,
 * drag and body constraints; shrink and release put them back during the countdown, or when the
 * component is disabled or destroyed.
 */
#include "weapons/Bouclier.h"

#include "weapons/shooter.h"
#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

namespace {
constexpr Color kSpent{0.7f, 0.7f, 0.7f};
constexpr Color kWaveReady{1, 0, 0};
}  // namespace

void Bouclier::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
    drawPower();
}

void Bouclier::start() { shooter::freeShots(gameObject(), {Shockwave}); }

void Bouclier::drawPower() {
    Power = world().random().range(0, 2);
    frame::paint(ImageIsReady.get(), Power == 0 ? frame::sideReadyColor(IsBlue) : kWaveReady);
}

void Bouclier::fixedUpdate() {
    if (rb && Bras) distance = (rb->position() - Bras->transform().position().xy()).length();
    timeFirsAtt += 1;
    yoyoPower -= 1;
    Cooldown -= 1;
    frame::steer(rb.get(), YoyoMoove, maniment, world().time().fixedDeltaTime);
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    YoyoMoove =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    frame::holdYoyoPower(YoyoMoove, Cooldown, YoyoPower);
    frame::readyStep(YoyoMoove, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);

    if (directionChosen) fire();
    if (Power == 0) chargePhases();
    // Tested for equality so that one countdown gives one draw; Cooldown keeps falling below zero
    // while the power waits.
    if (Cooldown == 0) drawPower();
}

void Bouclier::fire() {
    if (Power == 0)
        giantShield();
    else
        shockWave();
    frame::paint(ImageIsReady.get(), kSpent);
    Cooldown = kCooldown;
    directionChosen = false;
}

void Bouclier::giantShield() {
    if (source) source->playOneShot(PowerAbility);
    yoyoPower = kChargeLock;
    // A second activation while still grown must not save the giant scale and the charge drag as
    // the shield's own.
    if (!grown_ && rb) {
        grown_ = true;
        ownScale_ = transform().localScale();
        transform().setLocalScale(ownScale_ * kGrowth);
        ownDrag_ = rb->drag;
        rb->drag = kChargeDrag;
    }
    stiffen();
}

void Bouclier::shockWave() {
    if (GameObject* wave = Shockwave.get()) {
        weapon_pose::placeAt(*wave, transform(), {{}, -90});
        weapon_pose::launch(*wave, {0, kWaveImpulse}, weapon_pose::Axes::Own);
    }
    if (source) source->playOneShot(ShockWave);
}

void Bouclier::chargePhases() {
    if (Cooldown == kShrinkAt) shrink();
    // Without rb there is nothing to move, so the parts are released at once. Below kChargeUntil
    // release is called every step and does nothing after the first.
    if (Cooldown >= kChargeUntil && rb)
        rb->movePosition(rb->position() + YoyoPower * kChargeSpeed * world().time().fixedDeltaTime);
    else
        release();
}

void Bouclier::stiffen() {
    if (stiffened_) return;
    stiffened_ = true;
    GameObject* parts[4] = {&gameObject(), Bras.get(), avantBras.get(), Corps.get()};
    for (int i = 0; i < 4; ++i) {
        Rigidbody2D* body = parts[i] ? parts[i]->get<Rigidbody2D>() : nullptr;
        // Saved before being overwritten; the guard above keeps a repeat call from saving the
        // frozen state instead.
        stiff_[i] = {body, body ? body->constraints : 0};
        if (body) body->constraints = RigidbodyConstraints2D::FreezeRotation;
    }
}

void Bouclier::release() {
    if (!stiffened_) return;
    stiffened_ = false;
    for (Stiffened& s : stiff_) {
        Rigidbody2D* body = s.body.get();
        // Constraints changed to something else during the charge are left as they are.
        if (body && body->constraints == RigidbodyConstraints2D::FreezeRotation) body->constraints = s.before;
        s = {};
    }
}

void Bouclier::shrink() {
    if (!grown_) return;
    grown_ = false;
    transform().setLocalScale(ownScale_);
    if (rb) rb->drag = ownDrag_;
}

// A round that ends during the charge leaves neither a giant shield nor a stiff holder.
void Bouclier::onDisable() {
    release();
    shrink();
}
// Both helpers test their flag first, so a destroy that follows a disable changes nothing.
void Bouclier::onDestroy() { onDisable(); }

}  // namespace rc
