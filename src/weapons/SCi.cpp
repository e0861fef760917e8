/*
 * Steers the arm along the stick aim on each physics step and, once directionChosen is set,
 * lengthens the parts below in ten equal factors. Cooldown times the power: set on firing, it
 * counts down and sets off the shrink on its way. applied_ holds the product of the factors so
 * far, so either end, timed or through onDisable, divides out just that much.
 */
#include "weapons/SCi.h"

#include <cmath>

#include "weapons/for_each_below.h"
#include "weapons/weapon_frame.h"

namespace rc {

namespace frame = weapon_frame;

void SCi::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    rb = gameObject().get<Rigidbody2D>();
    frame::paint(symboleUlt.get(), frame::sideReadyColor(isBlue));
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
}

void SCi::fixedUpdate() {
    timeFirsAtt += 1;
    Cooldown -= 1;
    frame::steer(Bras.get(), direction, maniment, world().time().fixedDeltaTime);
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    if (direction != Vec2{}) Power = direction;
    if (frame::readyStep(direction, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen))
        frame::paint(symboleUlt.get(), frame::sideReadyColor(isBlue));

    if (directionChosen) {
        directionChosen = false;
        if (source) source->playOneShot(PowerAbility);
        Cooldown = kCooldown;
        frame::paint(symboleUlt.get(), Color::black());
        growLeft_ = kGrowSteps;
    }
    if (growLeft_ > 0) {
        growLeft_ -= 1;
        // The tenth root of 5 is about 1.175, so ten steps multiply up to 5: the first in the
        // firing step itself, at Cooldown 220, the last at 211.
        stretch(std::pow(kStretch, 1.0f / kGrowSteps));
    }
    if (Cooldown == kShrinksAt && applied_ != 1) unstretch();
}

// Undoes the whole stretch the parts carry, grown or still growing.
void SCi::unstretch() {
    stretch(1 / applied_);
    // Set outright, since rounding may leave the product just off 1 and the != 1 tests need it
    // exact.
    applied_ = 1;
    growLeft_ = 0;
}

// Multiplies back and forth: a scale changed by something else meanwhile is not put back exactly.
void SCi::stretch(float factor) {
    applied_ *= factor;
    forEachBelow(gameObject(), [&](GameObject& o) {
        if (o.get<SCi>()) return;
        Vec3 s = o.transform().localScale();
        o.transform().setLocalScale({s.x, s.y * factor, s.z});
    });
}

}  // namespace rc
