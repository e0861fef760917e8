#include "weapons/Sniper.h"

#include "combat/CollisionWeapon.h"
#include "combat/object_pool.h"
#include "weapons/shooter.h"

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

    shooter::aimAndSteer(*this);

    if (Cooldown <= 0) {
        if (gunsprite) gunsprite->color = PlayerOneOrTwo ? Color{1, 0, 0} : Color{0, 1, 1};
        weapon_frame::armAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    } else if (gunsprite) {
        gunsprite->color = Color::black();
    }

    if (directionChosen) bigShot();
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
        shooter::place(*bullet, transform());
        bullet->transform().rotate(kHalfTurn);
        bullet->setActive(false);  // restarted, even if still in flight
        BulletSpeed.y = SpeedUltime;
        shooter::fire(*bullet, BulletSpeed);
    }
    shooter::nudge(rb.get(), Power * speed * world().time().fixedDeltaTime);
}

void Sniper::shoot() {
    CoolDownShoot = 0;
    GameObject* bullet = object_pool::firstInactive(arrow);
    if (!bullet) return;  // every bullet is out: this one is lost
    if (source) source->playOneShot(PowerAbility);
    shooter::place(*bullet, transform());
    BulletSpeed.y = Speed;
    shooter::fire(*bullet, BulletSpeed);
    if (auto* hit = bullet->get<CollisionWeapon>()) hit->DAMAGE = kShotDamage;
    shooter::nudge(rb.get(), Power * speed / 2 * world().time().fixedDeltaTime);
}

}  // namespace rc
