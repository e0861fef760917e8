/*
 * Steers the holder's two arms in opposite directions and throws an object along the aim. Each
 * physics step steers with the aim read in the step before, then reads a new one and lets the
 * ready check raise directionChosen, which fire() clears as it restarts the cooldown. While this
 * is enabled the other arm's hinge runs without limits: onEnable() saves its setting and
 * onDisable() puts it back.
 */
#include "weapons/Lancier.h"

#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

void Lancier::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    rb = gameObject().get<Rigidbody2D>();
    frame::paint(symboleUlt.get(), frame::sideReadyColor(isBlue));
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
}

// Right after creation, and whenever the spear is taken up again.
void Lancier::onEnable() {
    HingeJoint2D* joint = otherArmJoint();
    // Without the freed check, a second call would save the already lifted limit as the arm's own.
    if (!joint || otherArmFreed_) return;
    otherArmLimited_ = joint->useLimits;
    otherArmFreed_ = true;
    joint->useLimits = false;
}

void Lancier::fixedUpdate() {
    timeFirsAtt += 1;
    Cooldown -= 1;
    float dt = world().time().fixedDeltaTime;
    frame::steer(Bras.get(), direction, maniment, dt);
    frame::steer(AutreBras.get(), -direction, ReculLance, dt);
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    // A zero aim leaves Power alone, so the throw still has the last real direction.
    if (direction != Vec2{}) Power = direction;
    if (frame::readyStep(direction, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen))
        frame::paint(symboleUlt.get(), frame::sideReadyColor(isBlue));

    if (directionChosen) fire();
}

void Lancier::fire() {
    directionChosen = false;
    if (source) source->playOneShot(PowerAbility);
    Cooldown = kCooldown;
    frame::paint(symboleUlt.get(), Color::black());
    if (!Montagne) return;
    weapon_pose::placeAt(*Montagne, transform());
    weapon_pose::launch(*Montagne, Power * kThrowImpulse, weapon_pose::Axes::World);
}

HingeJoint2D* Lancier::otherArmJoint() const {
    return AutreBras ? AutreBras->gameObject().get<HingeJoint2D>() : nullptr;
}

void Lancier::onDisable() {
    if (!otherArmFreed_) return;
    if (HingeJoint2D* joint = otherArmJoint()) joint->useLimits = otherArmLimited_;
    otherArmFreed_ = false;
}

}  // namespace rc
