#include "weapons/Lance.h"

#include <algorithm>

#include "weapons/weapon_frame.h"

namespace rc {

namespace frame = weapon_frame;

void Lance::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
}

void Lance::fixedUpdate() {
    timeFirsAtt += 1;
    yoyoPower -= 1;
    Cooldown -= 1;
    frame::steer(rb.get(), YoyoMoove, speed, world().time().fixedDeltaTime);
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    YoyoMoove =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    frame::holdYoyoPower(YoyoMoove, Cooldown, YoyoPower);
    if (frame::readyStep(YoyoMoove, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen))
        frame::paint(ImageIsReady.get(), frame::sideReadyColor(IsBlue));

    if (directionChosen) fire();
    if (Cooldown >= kThrustUntil) thrust();
    if (Cooldown == kSnapBackAt) snapBack();
}

void Lance::fire() {
    directionChosen = false;
    yoyoPower = kYoyoPowerSteps;
    Cooldown = kCooldown;
    frame::paint(ImageIsReady.get(), Color::white());
    // The shaft slides straight along itself while it pumps.
    if (rb) rb->constraints = RigidbodyConstraints2D::FreezeRotation;
}

// One pump step: the handle joint's anchor slides along the shaft, out quickly and back more slowly.
// The anchor stays on the grip, and the stroke turns at either end of it.
void Lance::thrust() {
    if (!JointManche) return;
    float y = JointManche->anchor.y;
    if (AvantArriere) {
        y -= NewAnchorSpeed / kRetractSlowdown;
        avant = false;
    } else {
        y += NewAnchorSpeed;
        if (rb) rb->addForce(YoyoPower * kThrustForce * speed * world().time().fixedDeltaTime);
        if (!avant) {
            if (source) source->playOneShot(PowerAbility);
            avant = true;
        }
    }
    y = std::clamp(y, kAnchorIn, kAnchorOut);
    JointManche->anchor = {0, y};
    if (y >= kAnchorOut) AvantArriere = true;
    if (y <= kAnchorIn) AvantArriere = false;
}

void Lance::snapBack() {
    if (JointManche) JointManche->anchor = {0, kAnchorIn};
    if (rb) rb->constraints = RigidbodyConstraints2D::None;
}

// Put away mid-thrust, the lance must not stay frozen or pushed out on its grip.
void Lance::onDisable() {
    if (Cooldown >= kSnapBackAt) snapBack();
}

}  // namespace rc
