/*
 * Steers a held body by the aim and, when the shared readiness check sets directionChosen, throws
 * one reusable object from its tip. Cooldown falls by one each step and is set back to 150 by a
 * throw. The symbol tells the player the state: white after a throw, the side's colour once ready
 * again.
 */
#include "weapons/IceCream.h"

#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

namespace {
// The cone is drawn along its own x: the scoop leaves from the tip, turned so that its own −y, the
// throw axis, points along the cone.
constexpr weapon_pose::Offset kScoopAtTip{{1.55f, 0}, 90};
}  // namespace

Color IceCream::readyColor(bool isBlue) { return isBlue ? Color{0, 1, 1} : Color{1, 0, 0}; }

void IceCream::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    rb = gameObject().get<Rigidbody2D>();
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
    StatePower = frame::drawState(world());
    frame::paint(symboleUlt.get(), readyColor(isBlue));
}

void IceCream::fixedUpdate() {
    timeFirsAtt += 1;
    Cooldown -= 1;
    // Uses the aim of the previous step; the new one is read just below.
    frame::steer(rb.get(), direction, maniment, world().time().fixedDeltaTime);
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    if (direction != Vec2{}) Power = direction;
    if (frame::readyStep(direction, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen))
        frame::paint(symboleUlt.get(), readyColor(isBlue));
    if (directionChosen) throwScoop();
}

void IceCream::throwScoop() {
    if (source) source->playOneShot(PowerAbility);
    Cooldown = kCooldown;
    // Clears the request, or the next step could throw again.
    directionChosen = false;
    if (Montagne) {
        weapon_pose::placeAt(*Montagne, transform(), kScoopAtTip);
        // Must follow the placing, because the impulse is in the scoop's own axes: with the
        // quarter turn, (0, -30) on the scoop becomes 30 along the cone's x.
        weapon_pose::launch(*Montagne, {0, -kThrow}, weapon_pose::Axes::Own);
    }
    StatePower = frame::drawState(world());
    frame::paint(symboleUlt.get(), Color::white());
}

}  // namespace rc
