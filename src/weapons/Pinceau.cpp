/*
 * Steers a body along the aim and shoots an ink object. Each physics step steers with the previous
 * step's aim, reads the new one, then updates the shot direction and the arming; fire() clears
 * directionChosen, so one trigger gives one shot.
 */
#include "weapons/Pinceau.h"

#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

void Pinceau::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
}

void Pinceau::fixedUpdate() {
    timeFirsAtt += 1;
    yoyoPower -= 1;
    Cooldown -= 1;
    frame::steer(rb.get(), YoyoMoove, speed, world().time().fixedDeltaTime);
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    YoyoMoove =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    // A non-zero aim during the early part of the cooldown changes neither the shot direction nor
    // the arming.
    bool held = YoyoMoove != Vec2{} && Cooldown >= frame::kYoyoPowerFrom;
    if (!held) {
        frame::holdYoyoPower(YoyoMoove, Cooldown, YoyoPower);
        if (Cooldown <= 0)
            frame::armAndRelease(YoyoMoove, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    }
    if (directionChosen) fire();
    // Tested after fire(), which has just set the cooldown to 225, so the firing step keeps its
    // white.
    if (Cooldown <= 0) frame::paint(ImageIsReady.get(), frame::sideReadyColor(IsBlue));
}

void Pinceau::fire() {
    directionChosen = false;
    if (Encre) {
        weapon_pose::placeAt(*Encre, transform());
        weapon_pose::launch(*Encre, YoyoPower * kShot, weapon_pose::Axes::World);
    }
    yoyoPower = kYoyoPowerSteps;
    Cooldown = kCooldown;
    frame::paint(ImageIsReady.get(), Color::white());
    if (source) source->playOneShot(PowerAbility, kShotVolume);
}

}  // namespace rc
