#include "weapons/EpeDoublePlayer.h"

#include <algorithm>

#include "combat/hit_effects.h"
#include "weapons/weapon_frame.h"

namespace rc {

namespace gauge = charge_gauge;

namespace {
// Fills a little slower than the held swords' gauge, but dashes before it is quite full.
constexpr float kRefillPerCall = 0.3f;
constexpr float kDashFrom = -3.1f;
// Steering is locked for longer after a harder clash, up to this many steps.
constexpr int kMaxClashLock = 70;
}  // namespace

void EpeDoublePlayer::awake() {
    if (!active) return;
    invokeRepeating("recupstate", gauge::kFirstRefillSeconds, gauge::kRefillEverySeconds);
    if (SwordCharge) Base = SwordCharge->startColor;
}

void EpeDoublePlayer::recupstate() {
    if (active) gauge::refill(Propulsion, kRefillPerCall, SwordCharge.get());
}

Vec2 EpeDoublePlayer::readStick() const {
    // Each player holds one end of the pair: no computer and no one-handed layout here.
    if (PlayerOneOrTwo) return rightJoystick ? rightJoystick->GetInputDirection().xy() : Vec2{};
    return leftJoystick ? leftJoystick->GetInputDirection().xy() : Vec2{};
}

void EpeDoublePlayer::moveBy(Vec2 delta) {
    if (rb) rb->movePosition(rb->position() + delta * world().time().fixedDeltaTime);
}

void EpeDoublePlayer::fixedUpdate() {
    if (!active) return;
    direction = RecupHit < gauge::kDashLocksAimFrom ? readStick() : Powerhit / 2;
    if (direction != Vec2{}) Powerhit = direction * 2;
    direction = direction.normalized();
    // The sword has no finger to wait for: a stick back at the centre releases.
    weapon_frame::armAndRelease(direction, timeFirsAtt, false, PowerhitReady, directionChosen);
    timeFirsAtt += 1;

    // Refilled; unlike the held swords, the refilling gauge does not hold the dash vector.
    if (gauge::isFull(Propulsion) && zeroAtteintGaz) {
        if (SwordCharge) SwordCharge->startColor = Base;
        zeroAtteintGaz = false;
    }
    if (gauge::drainStep(gaugeState())) moveBy(Powerhit * speed2);

    if (choctime >= 1)
        choctime -= 1;
    else if (RecupHit < gauge::kDashLocksAimFrom + 1)
        moveBy(direction * speed);

    if (directionChosen) fire();
}

void EpeDoublePlayer::fire() {
    gauge::startDash(gaugeState(), timeFirsAtt, weapon_frame::kWarmUpSteps, kDashFrom);
    if (RecupHit < gauge::kDashSteps - 1) direction = Vec2{};
    directionChosen = false;
}

gauge::Dash EpeDoublePlayer::gaugeState() {
    return {RecupHit, Propulsion, Powerhit, zeroAtteintGaz, Gaz.get(), SwordCharge.get()};
}

void EpeDoublePlayer::knockBack(Rigidbody2D* body, Vec2 force) {
    rbautre = body;
    if (body) body->addForce(force);
}

bool EpeDoublePlayer::sparkPlaying() const { return collision && collision->activeSelf(); }

void EpeDoublePlayer::onCollisionEnter(const Collision2D& c) {
    if (!c.gameObject) return;
    const GameObject& o = *c.gameObject;
    float v = c.relativeVelocity.length();
    Vec2 here = transform().position().xy();
    if (o.compareTag("arme")) {
        choctime = std::min(kMaxClashLock, mathf::roundToInt(v / 1.5f));
        for (const ContactPoint2D& p : c.contacts) {
            if (v > 15) hit_effects::restartSparkAt(collision.get(), p.point);
            knockBack(c.rigidbody, (p.point - here).normalized() * (v + chocpower));
        }
    } else if (o.compareTag("pointfaible")) {
        for (const ContactPoint2D& p : c.contacts) {
            float s = v / 7;
            if (s > 5) hit_effects::restartSparkAt(collision.get(), p.point);
            knockBack(c.rigidbody, (p.point - here) * s * chocpower);
        }
    } else if (o.compareTag("membre")) {
        hitBodyPart(c, v / 15 + 5.5f);
    } else if (o.compareTag("tete")) {
        hitBodyPart(c, v / 10 + 6.5f);
    }
}

void EpeDoublePlayer::hitBodyPart(const Collision2D& c, float strength) {
    Vec2 here = transform().position().xy();
    for (const ContactPoint2D& p : c.contacts) {
        float s = strength;
        if (s > 5) {
            if (sparkPlaying())
                s /= 2;
            else
                hit_effects::restartSparkAt(collision.get(), p.point);
        }
        knockBack(c.rigidbody, (p.point - here) * s * chocpower);
    }
}

}  // namespace rc
