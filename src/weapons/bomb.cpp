#include "weapons/bomb.h"

#include "combat/object_pool.h"
#include "weapons/shooter.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace {
// Only a template starting value this high pushes the thrower before its first throw.
constexpr int kRecoilFrom = 221;
}  // namespace

void bomb::awake() {
    shooter::create(*this);
    gunsprite = getComponent<SpriteRenderer>();
}

void bomb::start() { shooter::freeShots(gameObject(), SuperBullet); }

void bomb::fixedUpdate() {
    float dt = world().time().fixedDeltaTime;
    CoolDownShoot += 1;
    Cooldown -= 1;
    timeFirsAtt += 1;
    if (Cooldown >= kRecoilFrom) {
        shooter::nudge(rb.get(), Power * speed * dt);
    } else if (rb) {
        rb->constraints = RigidbodyConstraints2D::None;
    }

    shooter::aimAndSteer(*this);

    // Black means ready, the other way round from the other weapons.
    bool ready = weapon_frame::readyStep(direction, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady,
                                         directionChosen);
    weapon_frame::paint(gunsprite.get(), ready ? Color::black() : Color::white());

    if (directionChosen) throwBomb();
}

void bomb::throwBomb() {
    directionChosen = false;
    // With every bomb still out nothing is thrown, so nothing sounds and nothing cools down.
    GameObject* b = object_pool::firstInactive(SuperBullet);
    if (!b) return;
    Cooldown = kThrowCooldown;
    if (source) source->playOneShot(PowerAbility);
    weapon_pose::placeAt(*b, transform());
    BulletSpeed.x = Speed;
    weapon_pose::launch(*b, Power * Speed, weapon_pose::Axes::World);
    if (auto* body = b->get<Rigidbody2D>()) body->addTorque(2 * Speed);
    shooter::nudge(rb.get(), Power * speed / 2 * world().time().fixedDeltaTime);
}

}  // namespace rc
