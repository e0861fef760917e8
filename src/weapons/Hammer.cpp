#include "weapons/Hammer.h"

#include "weapons/power_effects.h"
#include "weapons/weapon_frame.h"

namespace rc {

namespace gauge = charge_gauge;
namespace frame = weapon_frame;

void Hammer::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
    invokeRepeating("recupstate", gauge::kFirstRefillSeconds, gauge::kRefillEverySeconds);
    if (SwordCharge) {
        Base = SwordCharge->startColor;
        SwordCharge->sortingLayerName = "Foreground";
    }
    Jambecode1 = Jambe1 ? Jambe1->get<Jambe>() : nullptr;
    Jambecode2 = Jambe2 ? Jambe2->get<Jambe>() : nullptr;
    power_effects::setKnockBack(KnockBack.get(), KnockBackTaille.get(), kKnockBackForce, kKnockBackRadius);
}

void Hammer::recupstate() { gauge::refill(Propulsion, gauge::kRefillPerCall, SwordCharge.get()); }

void Hammer::fixedUpdate() {
    setLegs(Powerhit);

    aim();
    if (direction != Vec2{}) Powerhit = direction * 2;
    direction = direction.normalized();
    frame::armAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    timeFirsAtt += 1;

    if (gauge::isFull(Propulsion) && zeroAtteintGaz) {
        if (SwordCharge) SwordCharge->startColor = Base;
        zeroAtteintGaz = false;
    }
    // Until the gauge is full again the legs get no push from the aim.
    if (zeroAtteintGaz) Powerhit = Vec2{};

    if (RecupHit <= 0) frame::steer(rbSword.get(), direction, maniment, world().time().fixedDeltaTime);
    if (gauge::drainStep(gaugeState())) spin();
    if (directionChosen) fire();
}

void Hammer::aim() {
    // During the spin the aim follows the power's vector, whoever steers.
    if (RecupHit >= gauge::kDashLocksAimFrom) {
        direction = Powerhit / 2;
        return;
    }
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction = frame::readAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
}

// A push across the hammer's own axis whirls it about the hand; an upright aim gives no spin.
void Hammer::spin() {
    if (!rbSword) return;
    float dt = world().time().fixedDeltaTime;
    if (Powerhit.x < 0) rbSword->addRelativeForce(Vec2{0, speed2} * dt);
    if (Powerhit.x > 0) rbSword->addRelativeForce(Vec2{0, -speed2} * dt);
}

void Hammer::fire() {
    if (gauge::startDash(gaugeState(), timeFirsAtt, frame::kWarmUpSteps) && source)
        source->playOneShot(PowerAbility);
    if (RecupHit < gauge::kDashSteps - 1) direction = Vec2{};
    directionChosen = false;
}

// The legs follow the hammer's push; a hammer put away mid-spin must not leave them pushing.
void Hammer::onDisable() { setLegs(Vec2{}); }

void Hammer::setLegs(Vec2 moove) {
    if (Jambecode1) Jambecode1->WeaponMoove = moove;
    if (Jambecode2) Jambecode2->WeaponMoove = moove;
}

gauge::Dash Hammer::gaugeState() {
    return {RecupHit, Propulsion, Powerhit, zeroAtteintGaz, Gaz.get(), SwordCharge.get()};
}

}  // namespace rc
