/*
 * Runs a gun with two ways to fire: ordinary shots taken from the arrow pool, with a pause to
 * reload, and a three-bullet power on its own cooldown. Both go through fireBullet() and push the
 * gun along Power. fixedUpdate moves the counters first, then handles recoil and aim, and fires
 * last, so shots use the current step's aim.
 */
#include "weapons/Gun.h"

#include "combat/object_pool.h"
#include "weapons/shooter.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace {
// The recoil pushes the gun only while the power is fresh; a template may start it above this.
constexpr int kRecoilAbove = 220;
}  // namespace

void Gun::awake() {
    shooter::create(*this);
    gunsprite = getComponent<SpriteRenderer>();
}

void Gun::start() {
    shooter::freeShots(gameObject(), arrow);
    shooter::freeShots(gameObject(), {SuperBullet, SuperBullet1, SuperBullet2});
}

void Gun::fixedUpdate() {
    float dt = world().time().fixedDeltaTime;
    Cooldown -= 1;
    CoolDownShoot += 1;
    timeFirsAtt += 1;

    // At 220 or below the constraints are cleared on every step, which also ends the freeze set by
    // bigShot().
    if (Cooldown <= kRecoilAbove) {
        if (rb) rb->constraints = RigidbodyConstraints2D::None;
    } else {
        shooter::nudge(rb.get(), Power * speed * dt);
    }

    shooter::aimAndSteer(*this);

    bool ready = weapon_frame::readyStep(direction, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady,
                                         directionChosen);
    weapon_frame::paint(gunsprite.get(), ready ? shooter::sideReady(PlayerOneOrTwo) : Color::black());

    if (directionChosen) bigShot();
    // Counted down before the test, so the step that reaches 0 may already shoot: a value of 3
    // blocks two more steps.
    if (ReloadTime > 0) ReloadTime -= 1;
    if (ReloadTime < 1 && shooter::shotDue(timeFirsAtt, direction, CoolDownShoot, kShotEvery)) shoot();
}

// The impulse follows the bullet's own axes, so turning the bullet is enough to turn its flight. A
// null bullet is skipped.
void Gun::fireBullet(GameObject* bullet, float turnDegrees, float impulseFactor) {
    if (!bullet) return;
    weapon_pose::placeAt(*bullet, transform(), {.shift = {}, .turn = turnDegrees});
    BulletSpeed.y = Speed;
    weapon_pose::launch(*bullet, BulletSpeed * impulseFactor, weapon_pose::Axes::Own);
}

void Gun::bigShot() {
    float dt = world().time().fixedDeltaTime;
    if (source) source->playOneShot(PowerAbilityBigShot);
    Cooldown = kPowerCooldown;
    directionChosen = false;
    fireBullet(SuperBullet.get(), 0, kPowerImpulse);
    // Held straight for this step; the next one lets it go again.
    if (rb) rb->constraints = RigidbodyConstraints2D::FreezeRotation;
    shooter::nudge(rb.get(), Power * speed * dt);
    fireBullet(SuperBullet1.get(), kFanDegrees, kPowerImpulse);
    fireBullet(SuperBullet2.get(), -kFanDegrees, kPowerImpulse);
}

void Gun::shoot() {
    // Reset even when no bullet is free, so a lost shot still costs the full wait, though it does
    // not count towards the reload.
    CoolDownShoot = 0;
    GameObject* bullet = object_pool::firstInactive(arrow);
    if (!bullet) return;  // every bullet is out: this one is lost
    if (source) source->playOneShot(PowerAbility);
    ShootNumber += 1;
    // The shot that reaches the limit still leaves below; the reload holds back the ones after it.
    if (ShootNumber >= kShotsBeforeReload) {
        ReloadTime = kReloadSteps;
        ShootNumber = 0;
        if (Fumer) Fumer->setActive(true);
        if (source) source->playOneShot(PowerAbilityReload);
    }
    fireBullet(bullet, 0, 1);
    // Half the push that bigShot() gives.
    shooter::nudge(rb.get(), Power * speed / 2 * world().time().fixedDeltaTime);
}

}  // namespace rc
