/*
 * Fires one of three powers, flame, flight or laser, drawn at random ahead of time. Firing starts
 * the power and its Cooldown; the flame and the flight then go on over later steps, driven by the
 * flags flametrow and Flight together with the falling counter. The laser is over once launched.
 * The flame also locks the hand's rotation, which has to be released either by the countdown or by
 * onDisable().
 */
#include "weapons/IronHand.h"

#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

namespace {
// The hand is drawn pointing along its own x; the flames, the jet and the laser are drawn along
// their own y, so a quarter turn points them where the hand points.
constexpr weapon_pose::Offset kAlongTheHand{{0.6f, 0}, -90};
constexpr float kReadyAlpha = 0.9f;
// Half-clear white hides which power was drawn next until the hand is ready.
constexpr Color kSpent{1, 1, 1, 0.5f};

Color withAlpha(Color c, float a) {
    c.a = a;
    return c;
}
}  // namespace

void IronHand::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    rb = gameObject().get<Rigidbody2D>();
    StatePower = frame::drawState(world());
    frame::paint(Indic.get(), frame::stateColor(StatePower));
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
}

void IronHand::fixedUpdate() {
    timeFirsAtt += 1;
    Cooldown -= 1;
    frame::steer(rb.get(), direction, maniment, world().time().fixedDeltaTime);
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    // Also runs during a flight, so the aim steers the thrust live and a released stick keeps the
    // last direction.
    if (direction != Vec2{}) Power = direction;
    if (frame::readyStep(direction, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen))
        frame::paint(Indic.get(), withAlpha(frame::stateColor(StatePower), kReadyAlpha));

    if (directionChosen) fire();
    flamePuffs();
    // Needs flametrow still set, and flamePuffs() clears it with the last puff, so kRotationFreeAt
    // has to lie above kLastPuffAt or the hand stays locked.
    if (flametrow && Cooldown == kRotationFreeAt) freeRotation();
    flight();
}

void IronHand::fire() {
    // Set before the switch because startFlight() replaces it with a cooldown of its own.
    Cooldown = kCooldown;
    switch (StatePower) {
        case 0:
            startFlameThrower();
            break;
        case 1:
            startFlight();
            break;
        default:
            shootLaser();
            break;
    }
    directionChosen = false;
    frame::paint(Indic.get(), kSpent);
    // Drawn only after the switch has used the old state.
    StatePower = frame::drawState(world());
}

void IronHand::startFlameThrower() {
    if (Flamme) weapon_pose::placeAt(*Flamme, transform(), kAlongTheHand);
    flametrow = true;
    if (source) source->playOneShot(PowerAbilityFire);
    // Replaces whatever constraints the body had, and freeRotation() later clears them all rather
    // than restoring them.
    if (rb) rb->constraints = RigidbodyConstraints2D::FreezeRotation;
}

void IronHand::startFlight() {
    if (DirIronHand) FlightDir = -DirIronHand->direction;
    if (Propulsion) weapon_pose::placeAt(*Propulsion, transform(), kAlongTheHand);
    Flight = true;
    Cooldown = kFlightCooldown;
    if (source) source->playOneShot(PowerAbilityFly);
}

void IronHand::shootLaser() {
    if (Laser) {
        weapon_pose::placeAt(*Laser, transform(), kAlongTheHand);
        weapon_pose::launch(*Laser, Power * kLaserImpulse, weapon_pose::Axes::World);
    }
    if (source) source->playOneShot(PowerAbilityLaser);
}

void IronHand::flamePuffs() {
    // The remainder test also guards the shut-off below, so kLastPuffAt must be a multiple of
    // kPuffEvery; otherwise the flame would never go out.
    if (!flametrow || Cooldown < kLastPuffAt || Cooldown % kPuffEvery != 0) return;
    if (FlammeEffect) {
        // The same object serves for each puff: it is brought back to the hand and launched again.
        weapon_pose::placeAt(*FlammeEffect, transform(), kAlongTheHand);
        weapon_pose::launch(*FlammeEffect, {0, kPuffImpulse}, weapon_pose::Axes::Own);
    }
    if (Cooldown == kLastPuffAt) {
        // The jet of flame goes out with the last puff.
        flametrow = false;
        if (FlammeEffect) FlammeEffect->setActive(false);
        if (Flamme) Flamme->setActive(false);
    }
}

void IronHand::flight() {
    if (!Flight) return;
    if (Cooldown > kFlightEndsAt) {
        // Thrust is vertical only and opposes the aim: with Power.y at -1 the body is pushed up by
        // the full kFlightForce, with a level aim not at all.
        if (Corps) Corps->addForce({0, -kFlightForce * Power.y}, ForceMode::Force);
        return;
    }
    // Reached once, on the first step at or below kFlightEndsAt, since Flight is then cleared.
    if (Propulsion) Propulsion->setActive(false);
    Flight = false;
}

void IronHand::freeRotation() {
    if (rb) rb->constraints = RigidbodyConstraints2D::None;
}

// A round that ends during a power must leave the hand free to turn and the holder without a jet.
void IronHand::onDisable() {
    // At or below kRotationFreeAt the countdown has already freed the hand.
    if (flametrow && Cooldown > kRotationFreeAt) freeRotation();
    // Cleared so that a hand enabled again doesn't resume a half-finished power from the Cooldown
    // it was left with.
    flametrow = false;
    Flight = false;
    for (GameObject* effect : {Flamme.get(), Propulsion.get()})
        if (effect) effect->setActive(false);
}

}  // namespace rc
