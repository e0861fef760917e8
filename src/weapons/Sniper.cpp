/*
 * Runs two attacks side by side: an ordinary shot from a pool of bullets, timed by CoolDownShoot,
 * and a power shot with a single bullet of its own, timed by Cooldown. The shooter helpers aim and
 * steer first, then the power is checked, then the ordinary shot. Both attacks write BulletSpeed.y
 * just before launching and then push the rifle.
 */
#include "weapons/Sniper.h"

#include "combat/CollisionWeapon.h"
#include "combat/object_pool.h"
#include "weapons/shooter.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace {
// Only a template starting value above this pushes the rifle before the first power.
constexpr int kRecoilAbove = 220;
constexpr float kHalfTurn = 180;
}  // namespace

void Sniper::awake() { shooter::create(*this); }

void Sniper::fixedUpdate() {
    float dt = world().time().fixedDeltaTime;
    Cooldown -= 1;
    CoolDownShoot += 1;
    timeFirsAtt += 1;
    if (Cooldown > kRecoilAbove) shooter::nudge(rb.get(), Power * speed * dt);

    // Must come before readyStep and shotDue, which both take direction.
    shooter::aimAndSteer(*this);

    bool ready = weapon_frame::readyStep(direction, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady,
                                         directionChosen);
    // Repainted on each step, so a colour given to this sprite elsewhere does not last.
    weapon_frame::paint(gunsprite.get(),
                        ready ? (PlayerOneOrTwo ? Color{1, 0, 0} : Color{0, 1, 1}) : Color::black());

    if (directionChosen) bigShot();
    // Independent of the power: bigShot leaves CoolDownShoot alone, so both can fire on one step.
    if (shooter::shotDue(timeFirsAtt, direction, CoolDownShoot, kShotEvery)) shoot();
}

void Sniper::start() {
    shooter::freeShots(gameObject(), arrow);
    shooter::freeShots(gameObject(), {SuperBullet});
}

void Sniper::bigShot() {
    if (source) source->playOneShot(PowerAbilityBigShot);
    Cooldown = kPowerCooldown;
    directionChosen = false;
    if (GameObject* bullet = SuperBullet.get()) {
        // Restarted, even if still in flight.
        weapon_pose::placeAt(*bullet, transform(), {.shift = {}, .turn = kHalfTurn});
        BulletSpeed.y = SpeedUltime;
        weapon_pose::launch(*bullet, BulletSpeed, weapon_pose::Axes::Own);
    }
    shooter::nudge(rb.get(), Power * speed * world().time().fixedDeltaTime);
}

void Sniper::shoot() {
    // Reset before the pool is searched, so a lost shot costs a full wait instead of being retried
    // on the next step.
    CoolDownShoot = 0;
    GameObject* bullet = object_pool::firstInactive(arrow);
    if (!bullet) return;  // every bullet is out: this one is lost
    if (source) source->playOneShot(PowerAbility);
    weapon_pose::placeAt(*bullet, transform());
    BulletSpeed.y = Speed;
    weapon_pose::launch(*bullet, BulletSpeed, weapon_pose::Axes::Own);
    if (auto* hit = bullet->get<CollisionWeapon>()) hit->DAMAGE = kShotDamage;
    shooter::nudge(rb.get(), Power * speed / 2 * world().time().fixedDeltaTime);
}

}  // namespace rc
