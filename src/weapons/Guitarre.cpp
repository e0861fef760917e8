/*
 * Steers the guitar and fires a power that was drawn in advance. StatePower holds the next power,
 * so its colour can be shown before use; fire() spends it, then draws another. Two separate
 * counters follow a shot: Cooldown decides how long the effects trail the guitar, and
 * CountLaserBlock how long its rotation stays locked.
 */
#include "weapons/Guitarre.h"

#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

namespace {
// The same turn as in followGuitar, so the beam does not jump between being placed and being
// followed. With the guitar at 30 degrees it points at -60.
constexpr weapon_pose::Offset kLaserOffset{{}, Guitarre::kLaserTurn};
// The blast and the notes go where the guitar is, but stand upright whatever its angle.
constexpr float kUpright = 0;
}  // namespace

void Guitarre::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    rb = gameObject().get<Rigidbody2D>();
    StatePower = frame::drawState(world());
    frame::paint(symboleUlt.get(), frame::stateColor(StatePower));
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
}

void Guitarre::fixedUpdate() {
    timeFirsAtt += 1;
    Cooldown -= 1;
    frame::steer(rb.get(), direction, maniment, world().time().fixedDeltaTime);
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    if (direction != Vec2{}) Power = direction;
    if (frame::readyStep(direction, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen))
        frame::paint(symboleUlt.get(), frame::stateColor(StatePower));

    // Runs before fire(), which places the effect itself on the firing step. Following then covers
    // Cooldown 149 down to 61, which is 89 more steps.
    if (Cooldown > kFollowWhileAbove) followGuitar();
    if (directionChosen) fire();
    countLaserLock();
}

// Moved, not restarted: an effect that is out keeps running where the guitar is.
void Guitarre::followGuitar() {
    Vec3 at = transform().position();
    if (UpSouffle) weapon_pose::moveTo(*UpSouffle, at, kUpright);
    if (Laser) weapon_pose::moveTo(*Laser, at, transform().rotation() + kLaserTurn);
}

void Guitarre::fire() {
    Cooldown = kCooldown;
    directionChosen = false;
    switch (StatePower) {
        case 1:
            if (source) source->playOneShot(PowerAbilityMONTE);
            if (UpSouffle) weapon_pose::restartAt(*UpSouffle, transform().position(), kUpright);
            break;
        case 2:
            if (source) source->playOneShot(PowerAbilitySTAGNE);
            if (RandomAttackNote) weapon_pose::restartAt(*RandomAttackNote, transform().position(), kUpright);
            break;
        default:
            if (source) source->playOneShot(PowerAbilityATTACK);
            if (Laser) weapon_pose::placeAt(*Laser, transform(), kLaserOffset);
            // Adds the rotation bit alone, and unlockRotation clears that same bit, so other
            // constraints on the body survive.
            if (rb) rb->constraints |= RigidbodyConstraints2D::FreezeRotation;
            CountLaserBlock = kLaserLock;
            break;
    }
    // Drawn after the switch, which still needs the old value. White stays until readyStep reports
    // ready and the new power's colour is painted.
    StatePower = frame::drawState(world());
    frame::paint(symboleUlt.get(), Color::white());
}

// Called on the firing step too, so 80 becomes 79 at once. The 79th call reaches 1 and unlocks;
// one more brings it to 0, where it rests.
void Guitarre::countLaserLock() {
    if (CountLaserBlock <= 0) return;
    CountLaserBlock -= 1;
    if (CountLaserBlock == 1) unlockRotation();
}

void Guitarre::unlockRotation() {
    if (rb) rb->constraints &= ~RigidbodyConstraints2D::FreezeRotation;
}

// A round that ends during the laser must not leave the guitar locked.
void Guitarre::onDisable() {
    // At 1 the lock has already been lifted, and at 0 there is none to lift.
    if (CountLaserBlock > 1) unlockRotation();
    CountLaserBlock = 0;
}

}  // namespace rc
