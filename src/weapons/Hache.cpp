/*
 * Runs a power as a countdown: firing sets Cooldown to 270, and the later phases are ranges or
 * single values of that counter as it falls by one a step. Each step steers the arm, reads the
 * aim, lets the shared readiness check decide on firing, then pushes the bodies according to the
 * counter. Leaping borrows two things, the object's layer and the trunk's rotation, and land()
 * gives both back, whether the countdown gets there or the weapon is disabled first.
 */
#include "weapons/Hache.h"

#include "platform/physics/collider2d.h"
#include "weapons/power_effects.h"
#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

void Hache::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    rb = gameObject().get<Rigidbody2D>();
    paintSymbols(frame::sideReadyColor(isBlue));
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
}

void Hache::fixedUpdate() {
    float dt = world().time().fixedDeltaTime;
    timeFirsAtt += 1;
    Cooldown -= 1;
    // Steers by the aim of the step before, since direction is only read again below.
    frame::steer(Bras.get(), direction, maniment, dt);
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    if (direction != Vec2{}) Power = direction;
    if (frame::readyStep(direction, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen))
        paintSymbols(frame::sideReadyColor(isBlue));

    // Has to come before the force tests: Cooldown becomes 270 here, so the first upward push
    // falls in the firing step and the twentieth at 251.
    if (directionChosen) leap();
    // The live aim steers the jump sideways.
    if (Corps && Cooldown >= kLeapFrom)
        Corps->addForce(Vec2{direction.x * kLeap.x, kLeap.y} * dt, ForceMode::Impulse);
    if (Cooldown >= kSlamFrom && Cooldown <= kSlamUntil) {
        if (Corps) Corps->addForce(Vec2{direction.x * kSlam.x, kSlam.y} * dt, ForceMode::Impulse);
        if (rb) rb->addForce(kAxeSlam * dt, ForceMode::Impulse);
    }
    // Met 120 steps after firing, 270 down to 150.
    if (Cooldown == kLandedAt) land();
}

void Hache::leap() {
    Cooldown = kCooldown;
    directionChosen = false;
    gameObject().setLayer(power_effects::swapPowerLayer(gameObject().layer()));
    // Freezes the trunk only if it was still free, and notes that, so that landing doesn't release
    // a freeze set elsewhere.
    if (Corps && !(Corps->constraints & RigidbodyConstraints2D::FreezeRotation)) {
        Corps->constraints |= RigidbodyConstraints2D::FreezeRotation;
        frozeTheTrunk_ = true;
    }
    airborne_ = true;
    paintSymbols(Color::white());
    Impact = false;
}

void Hache::land() {
    // Landing can be asked for by the countdown, by disabling and by destruction. Without this
    // test a second call would swap the layer again, back to the power's.
    if (!airborne_) return;
    airborne_ = false;
    gameObject().setLayer(power_effects::swapPowerLayer(gameObject().layer()));
    if (Corps && frozeTheTrunk_) Corps->constraints &= ~RigidbodyConstraints2D::FreezeRotation;
    frozeTheTrunk_ = false;
}

void Hache::onTriggerEnter(Collider2D& other) {
    if (!other.gameObject().compareTag("sol") && !other.gameObject().compareTag("rebond")) return;
    // One rock per leap: Impact stays set until the next leap clears it, and a rock still standing
    // is not moved.
    if (!Montagne || Montagne->activeSelf() || Impact) return;
    // Opens at 244, 26 steps after firing, so ground touched during take-off raises nothing.
    // Before the first leap Cooldown is at most 0, which is outside the range as well.
    if (Cooldown < kRockFrom || Cooldown > kRockUntil) return;
    if (source) source->playOneShot(PowerAbility);
    weapon_pose::placeAt(*Montagne, transform());
    Impact = true;
}

void Hache::paintSymbols(Color c) {
    for (auto* s : {symboleUlt.get(), symboleUlt1.get(), symboleUlt2.get()}) frame::paint(s, c);
}

}  // namespace rc
