/*
 * Drives a sword whose dash is paid for from a gauge. A step passes the movement vector Powerhit
 * to both legs, reads the aim, updates the gauge, moves the body if a dash is running, and last of
 * all starts a new dash if one was released. The charge_gauge helpers decide when a dash may start
 * or go on, working on the state bundled by gaugeState.
 */
#include "weapons/Sword.h"

#include "fighters/Jambe.h"
#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"
#include "weapons/charge_gauge.h"
#include "weapons/weapon_frame.h"

namespace rc {

namespace gauge = charge_gauge;

namespace {
// The refilling gauge keeps the legs still until it is nearly full again.
constexpr float kRefillHoldUntil = -3.1f;
}  // namespace

void Sword::awake() {
    weapon_frame::findSource(world(), source);
    weapon_frame::findManager(world(), Manager, gManag, SkinChoose);
    DirPlayer = weapon_frame::findDirPlayer(world(), PlayerOneOrTwo);
    // The method is looked up by this string, so renaming recupstate means changing it here too.
    invokeRepeating("recupstate", gauge::kFirstRefillSeconds, gauge::kRefillEverySeconds);
    // Kept before the gauge is recoloured, because gaugeRefilled restores this colour.
    if (SwordCharge) Base = SwordCharge->startColor;
    Jambecode1 = Jambe1 ? Jambe1->get<Jambe>() : nullptr;
    Jambecode2 = Jambe2 ? Jambe2->get<Jambe>() : nullptr;
}

void Sword::recupstate() { gauge::refill(Propulsion, gauge::kRefillPerCall, SwordCharge.get()); }

void Sword::setGaugeColor(Color c) {
    if (SwordCharge) SwordCharge->startColor = c;
}

void Sword::fixedUpdate() {
    // Runs before the aim is read, so the legs get the vector left by the previous step, including
    // a zero set by gaugeRefilled.
    if (Jambecode1) Jambecode1->WeaponMoove = Powerhit;
    if (Jambecode2) Jambecode2->WeaponMoove = Powerhit;

    aim();
    // Doubled before normalizing, to match the halving in aim: a vector of (1.2, 0) is read back
    // as (0.6, 0) and doubled to (1.2, 0) again, so a dash keeps its course.
    if (direction != Vec2{}) Powerhit = direction * 2;
    direction = direction.normalized();
    weapon_frame::armAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    timeFirsAtt += 1;

    gaugeRefilled();
    dash();
    if (directionChosen) fire();
}

void Sword::aim() {
    // During a dash the aim follows the dash vector, whoever steers.
    if (RecupHit >= gauge::kDashLocksAimFrom) {
        direction = Powerhit / 2;
        return;
    }
    weapon_frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        weapon_frame::readAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
}

void Sword::gaugeRefilled() {
    if (gauge::isFull(Propulsion) && zeroAtteintGaz) {
        setGaugeColor(Base);
        zeroAtteintGaz = false;
    }
    // Overrides the Powerhit just taken from the aim, so a refilling gauge also zeroes this step's
    // dash movement.
    if (zeroAtteintGaz && Propulsion > kRefillHoldUntil) Powerhit = Vec2{};
}

void Sword::dash() {
    // drainStep stands first so that it runs even without a body to move.
    if (gauge::drainStep(gaugeState()) && rbSword)
        rbSword->movePosition(rbSword->position() + Powerhit * speed2 * world().time().fixedDeltaTime);
}

void Sword::fire() {
    if (gauge::startDash(gaugeState(), timeFirsAtt, weapon_frame::kWarmUpSteps) && source)
        source->playOneShot(PowerAbility);
    if (RecupHit < gauge::kDashSteps - 1) direction = Vec2{};
    // Cleared even if no dash started, so a refused release is not tried again on the next step.
    directionChosen = false;
}

gauge::Dash Sword::gaugeState() {
    return {RecupHit, Propulsion, Powerhit, zeroAtteintGaz, Gaz.get(), SwordCharge.get()};
}

}  // namespace rc
