/*
 * Turns a release of the stick into an upward kick and the next contact into a blast. kick()
 * starts the cooldown and sets GoOn; the first collision, or the cooldown running out, clears it,
 * so contacts outside that window do nothing.
 */
#include "weapons/Boot.h"

#include "weapons/power_effects.h"
#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

void Boot::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    if (vite) vite->revSpeed = kLegKick;
    if (vite2) vite2->revSpeed = kLegKick;
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
    power_effects::setKnockBack(KnockBack.get(), KnockBackTaille.get(), kBlastForce, kBlastRadius);
}

void Boot::fixedUpdate() {
    timeFirsAtt += 1;
    yoyoPower -= 1;
    Cooldown -= 1;
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    YoyoMoove =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    frame::holdYoyoPower(YoyoMoove, Cooldown, YoyoPower);
    if (Cooldown <= 0 &&
        frame::armAndRelease(YoyoMoove, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen))
        GoOn = false;
    if (directionChosen) kick();
    // A kick that struck nothing ends quietly with its cooldown.
    if (Cooldown <= 0) {
        paintTrail(frame::sideReadyColor(IsBlue));
        GoOn = false;
    }
}

void Boot::kick() {
    if (source) source->playOneShot(PowerAbility);
    directionChosen = false;
    yoyoPower = 30;
    // Must be set here: fixedUpdate tests it for <= 0 right after this call and would otherwise
    // clear GoOn in the same step. The kick stays live for at most 200 steps.
    Cooldown = kCooldown;
    if (rb) rb->addForce({0, kKick}, ForceMode::Impulse);
    paintTrail(Color::white());
    GoOn = true;
}

void Boot::onCollisionEnter(const Collision2D&) {
    if (!GoOn) return;
    // Cleared before the blast is checked, so a contact during an earlier explosion still spends
    // the kick.
    GoOn = false;
    if (!ExplosionYoyo || ExplosionYoyo->activeSelf()) return;  // one blast at a time
    if (source) source->playOneShot(PowerAbilityExplosion);
    weapon_pose::placeAt(*ExplosionYoyo, transform());
}

void Boot::paintTrail(Color c) {
    if (TrailYOYO) TrailYOYO->trailColorOverLifetime = c;
}

}  // namespace rc
