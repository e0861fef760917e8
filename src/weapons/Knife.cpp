/*
 * Runs a slashing weapon on step counters. Each physics step counts the cooldown down, reads the
 * aim, updates the throw direction in YoyoPower and lets the ready check raise directionChosen,
 * which slash() clears. A slash launches the slice object, restarts the trail and sets the next
 * cooldown; followTrail() then stretches and thins the trail, starting in that same step.
 */
#include "weapons/Knife.h"

#include "weapons/power_effects.h"
#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

namespace {
constexpr float kTrailWidth = 1;
constexpr float kEndNarrowing = 0.05f, kStartNarrowing = 0.051f;
constexpr float kTrailHiddenBelow = 0.1f;
}  // namespace

void Knife::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
    ImageIsReady = gameObject().get<SpriteRenderer>();
    power_effects::setKnockBack(KnockBack.get(), KnockBackTaille.get(), kKnockBackForce, kKnockBackRadius);
}

void Knife::fixedUpdate() {
    timeFirsAtt += 1;
    Cooldown -= 1;
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    YoyoMoove =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    frame::holdYoyoPower(YoyoMoove, Cooldown, YoyoPower);
    if (frame::readyStep(YoyoMoove, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen))
        frame::paint(ImageIsReady.get(), frame::sideReadyColor(IsBlue));
    if (directionChosen) slash();
    followTrail();
}

void Knife::slash() {
    if (source) source->playOneShot(PowerAbility);
    // A slash made while the last one still flies only draws the trail.
    if (SliceKnife && !SliceKnife->activeSelf()) throwSlice();
    directionChosen = false;
    Cooldown = kSlashCooldown;
    numberOfUlt += 1;
    startTrail();
    // Slashes one and two leave the cooldown at 20; the third overwrites it with 250 and restarts
    // the count.
    if (numberOfUlt == kSlashesPerBurst) {
        frame::paint(ImageIsReady.get(), Color::white());
        Cooldown = kBurstCooldown;
        numberOfUlt = 0;
    }
}

void Knife::throwSlice() {
    weapon_pose::placeAt(*SliceKnife, transform());
    weapon_pose::launch(*SliceKnife, YoyoPower * kSlashImpulse, weapon_pose::Axes::World);
}

void Knife::startTrail() {
    LineRenderer* trail = TraceKnife.get();
    if (!trail) return;
    trail->setEnabled(true);
    trail->setPositionCount(2);
    // Both points start on the knife, so the line has no length until followTrail() drags point 1
    // away from the fixed point 0.
    trail->setPosition(0, transform().position());
    trail->setPosition(1, transform().position());
    trail->startWidth = kTrailWidth;
    trail->endWidth = kTrailWidth;
    timeSlach = kTrailFollowSteps;
}

void Knife::followTrail() {
    LineRenderer* trail = TraceKnife.get();
    if (!trail) return;
    if (timeSlach >= 1) {
        timeSlach -= 1;
        trail->setPosition(1, transform().position());
    }
    // From width 1, the start loses 0.051 a step and reaches 0.082 on the 18th, below 0.1, so the
    // trail is hidden before its 30 follow steps run out.
    if (trail->endWidth > 0) {
        trail->endWidth -= kEndNarrowing;
        trail->startWidth -= kStartNarrowing;
        if (trail->startWidth < kTrailHiddenBelow) trail->setEnabled(false);
    }
}

}  // namespace rc
