/*
 * Runs a launcher on fixed-step counters, with Cooldown as the clock its power shares. Each step
 * advances the counters, aims, and passes directionChosen to the ready step; when it is set,
 * bigShot fires, clears it and restarts Cooldown. The recoil and the rotation freeze are timed by
 * that countdown, so bigShot must run before recoil within a step. Ordinary rockets come from a
 * pool on a separate counter.
 */
#include "weapons/Bazouka.h"

#include "combat/CollisionWeapon.h"
#include "combat/object_pool.h"
#include "weapons/shooter.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace {
constexpr int kRecoilAbove = 220;
// Aimed below this y, the power lifts the fighter instead of kicking the launcher back.
constexpr float kSteeplyDown = -0.7f;
constexpr int kKick = 20;
constexpr int kLift = 35;
constexpr float kLiftDivisor = 1.7f;
// The recoil lasts while the cooldown is at least this: 5 steps, or 10 for the lift.
constexpr int kKickUntil = 216;
constexpr int kLiftUntil = 211;
constexpr int kUnfreezeAt = 170;
constexpr float kPowerImpulseDivisor = 5;
constexpr Vec2 kShotKick{0, 10};
}  // namespace

void Bazouka::awake() {
    shooter::create(*this);
    // Bigger rockets than the template's, once, however often the launcher wakes.
    for (auto& h : arrow)
        if (GameObject* rocket = h.get()) {
            Transform& t = rocket->transform();
            t.setLocalScale(t.localScale() * kRocketScale);
        }
    if (mainHing) mainHing->useLimits = false;
}

void Bazouka::start() {
    shooter::freeShots(gameObject(), arrow);
    shooter::freeShots(gameObject(), {SuperBullet});
}

void Bazouka::fixedUpdate() {
    float dt = world().time().fixedDeltaTime;
    Cooldown -= 1;
    CoolDownShoot += 1;
    timeFirsAtt += 1;
    if (Cooldown > kRecoilAbove) shooter::nudge(rb.get(), Power * speed * dt);

    shooter::aimAndSteer(*this);

    bool ready = weapon_frame::readyStep(direction, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady,
                                         directionChosen);
    // Color::clear() is fully transparent, so the sprite shows only while the power is ready.
    weapon_frame::paint(gunsprite.get(), ready ? Color::white() : Color::clear());

    if (directionChosen) bigShot();
    recoil();
    if (Cooldown == kUnfreezeAt && rb) rb->constraints = RigidbodyConstraints2D::None;
    if (shooter::shotDue(timeFirsAtt, direction, CoolDownShoot, kShotEvery)) shoot();
}

void Bazouka::bigShot() {
    if (source) source->playOneShot(PowerAbilityBigShot);
    Cooldown = kPowerCooldown;
    directionChosen = false;
    if (GameObject* rocket = SuperBullet.get()) {
        // Restarted, even if still in flight.
        weapon_pose::placeAt(*rocket, transform());
        BulletSpeed.y = -SpeedBull;
        // The big rocket leaves at a fifth of the set speed: with SpeedBull 50, y goes from -50 to
        // -10.
        weapon_pose::launch(*rocket, BulletSpeed / kPowerImpulseDivisor, weapon_pose::Axes::Own);
        rocket->transform().setRotation(0);
    }
    shooter::nudge(rb.get(), Power * speed * world().time().fixedDeltaTime);
    if (rb) rb->constraints = RigidbodyConstraints2D::FreezeRotation;
    if (SuperShootParticle) SuperShootParticle->setActive(true);
    // The aim at firing fixes the recoil: a y of -0.8 stores 35 for the lift, a y of -0.6 stores
    // 20 for the kick.
    PowerRecul = Power.y < kSteeplyDown ? kLift : kKick;
}

// PowerRecul selects the branch and also sets the lift's strength, 35 / 1.7 or about 20.6. The
// kick pushes along the launcher's own y axis, while the lift pushes straight up in the world
// whatever the launcher's angle.
void Bazouka::recoil() {
    if (!rb) return;
    float dt = world().time().fixedDeltaTime;
    if (PowerRecul == kKick) {
        if (Cooldown < kKickUntil) return;
        shooter::nudge(rb.get(), Power * speed * dt);
        rb->addRelativeForce({0, static_cast<float>(kKick)}, ForceMode::Impulse);
    } else {
        if (Cooldown < kLiftUntil) return;
        Vec2 lift{0, PowerRecul / kLiftDivisor};
        shooter::nudge(rb.get(), lift * speed * dt);
        rb->addForce(lift, ForceMode::Impulse);
    }
}

void Bazouka::shoot() {
    // Reset before the pool is searched, so an exhausted pool costs a full 60-step wait instead of
    // a retry every step.
    CoolDownShoot = 0;
    GameObject* rocket = object_pool::firstInactive(arrow);
    if (!rocket) return;  // every rocket is out: this one is lost
    if (source) source->playOneShot(PowerAbility);
    weapon_pose::placeAt(*rocket, transform());
    BulletSpeed.y = -SpeedBull;
    weapon_pose::launch(*rocket, BulletSpeed, weapon_pose::Axes::Own);
    if (auto* hit = rocket->get<CollisionWeapon>()) hit->DAMAGE = kShotDamage;
    if (rb) rb->addRelativeForce(kShotKick, ForceMode::Impulse);
}

}  // namespace rc
