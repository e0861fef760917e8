/*
 * Steers the blade and runs its timed flame from fixedUpdate. Once readyStep sets directionChosen,
 * ignite consumes it and starts two clocks, Cooldown for the next power and FireCooldown for the
 * flame; putOut ends the flame while Cooldown goes on.
 */
#include "weapons/katana.h"

#include "weapons/weapon_frame.h"

namespace rc {

namespace frame = weapon_frame;

namespace {
constexpr Color kSpentWhileBurning{1, 1, 1, 0.3f};
}  // namespace

void katana::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    rb = gameObject().get<Rigidbody2D>();
    StatePower = frame::drawState(world());
    // Red, not the yellow ready colour, until the first ready step repaints it.
    frame::paint(symboleUlt.get(), isBlue ? Color{0, 1, 1} : Color{1, 0, 0});
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
}

void katana::fixedUpdate() {
    timeFirsAtt += 1;
    Cooldown -= 1;
    // Steering comes before the new reading, so the force follows the previous step's aim.
    frame::steer(rb.get(), direction, maniment, world().time().fixedDeltaTime);
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    if (direction != Vec2{}) Power = direction;
    if (frame::readyStep(direction, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen))
        frame::paint(symboleUlt.get(), frame::sideReadyColor(isBlue));

    flameCountdown();
    if (directionChosen) ignite();
}

void katana::flameCountdown() {
    if (FireCooldown <= 0) return;
    FireCooldown -= 1;
    if (FireCooldown == kFlameEndsAt) putOut();
}

void katana::ignite() {
    directionChosen = false;
    if (source) source->playOneShot(PowerAbility);
    Cooldown = kCooldown;
    if (fire) fire->setActive(true);
    FireCooldown = kFlameSteps;
    // putOut divides this back once, so kCooldown must outlast the flame: a second ignite before
    // putOut would multiply by ten again and leave maniment ten times too strong.
    maniment *= kFlameForce;
    StatePower = frame::drawState(world());
    frame::paint(symboleUlt.get(), kSpentWhileBurning);
}

void katana::putOut() {
    frame::paint(symboleUlt.get(), Color::white());
    maniment /= kFlameForce;
    if (fire) fire->setActive(false);
}

}  // namespace rc
