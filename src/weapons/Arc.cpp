#include "weapons/Arc.h"

#include "combat/object_pool.h"
#include "platform/physics/hinge_joint2d.h"
#include "weapons/shooter.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace {
constexpr float kElbowLimit = 1;
// Always true in play (the draw lock starts at 30): the bow's rotation lock lasts one step.
constexpr int kUnfreezeBelow = 191;
// The string is left as it was while the bow is this fresh from an arrow.
constexpr int kStringStraightFrom = 49;
constexpr float kStringZ = -2;

void pull(GameObject* part, Vec2 force) {
    if (auto* body = part ? part->get<Rigidbody2D>() : nullptr) body->addForce(force);
}
}  // namespace

void Arc::awake() {
    shooter::create(*this);
    // The drawing arm's elbow stays almost straight.
    if (auto* elbow = BrasCorrection ? BrasCorrection->get<HingeJoint2D>() : nullptr) {
        elbow->useLimits = true;
        elbow->limits = {-kElbowLimit, kElbowLimit};
    }
    if (const char* missing = missingArm())
        world().setLoadError({"object '" + gameObject().path() + "'", std::string("Arc.") + missing,
                              "must name one of the fighter's arm parts, with a Rigidbody2D"});
}

void Arc::start() { shooter::freeShots(gameObject(), SuperBullet); }

const char* Arc::missingArm() const {
    std::pair<const Handle<GameObject>*, const char*> arms[] = {
        {&AvantBras, "AvantBras"}, {&AvantBras2, "AvantBras2"}, {&Bras, "Bras"}};
    for (auto [part, name] : arms)
        if (!*part || !(*part)->get<Rigidbody2D>()) return name;
    return nullptr;
}

// A round that ends during the dash must not leave the fighter ghostly.
void Arc::onDisable() { ghost_.restore(); }
void Arc::onDestroy() { ghost_.restore(); }

void Arc::fixedUpdate() {
    CooldownUlt -= 1;
    Cooldown -= 1;
    CoolDownShoot += 1;
    timeFirsAtt += 1;
    if (CooldownUlt == kDashEndsAt) ghost_.restore();
    if (CooldownUlt < 0) weapon_frame::paint(gunsprite.get(), shooter::sideReady(PlayerOneOrTwo));
    if (Cooldown < kUnfreezeBelow && rb) rb->constraints = RigidbodyConstraints2D::None;

    shooter::aimAndSteer(*this);
    if (Cooldown <= 0 && direction.length() > weapon_frame::kArmLength) drawBow();
    if (CooldownUlt < 0)
        weapon_frame::armAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    if (directionChosen) startDash();

    if (timeFirsAtt <= weapon_frame::kWarmUpSteps || direction == Vec2{}) return;
    if (CoolDownShoot == kDrawSoundAt && source) source->playOneShot(PowerAbility);
    if (CoolDownShoot >= kShotEvery) loose();
}

void Arc::drawBow() {
    SecondBrasDirection = {direction.x, direction.y * 1.5f + 0.3f};
    pull(AvantBras.get(), (-direction + Vec2{0, 0.2f}) * 300 / 3);
    pull(Bras.get(), (direction + Vec2{0, 0.4f}) * 100 / 3);
    pull(AvantBras2.get(), (direction + Vec2{0, 0.4f}) * 100 / 4);
}

void Arc::startDash() {
    directionChosen = false;
    CooldownUlt = kPowerCooldown;
    weapon_frame::paint(gunsprite.get(), Color::black());
    if (PlayerParent) ghost_.apply(*PlayerParent, kGhostAlpha);
    if (auto* body = Corps ? Corps->get<Rigidbody2D>() : nullptr)
        body->addForce(Power * dash, ForceMode::Impulse);
}

void Arc::loose() {
    CoolDownShoot = 0;
    GameObject* shot = object_pool::firstInactive(SuperBullet);
    if (!shot) return;  // every arrow is out: this one is lost
    Cooldown = kDrawLock;
    weapon_pose::placeAt(*shot, transform());
    shot->transform().translate(Vec3{0, kArrowAhead, 0});
    BulletSpeed.y = Speed;
    weapon_pose::launch(*shot, BulletSpeed * kArrowImpulse, weapon_pose::Axes::Own);
    // Held straight for this step; the next one lets it go again.
    if (rb) rb->constraints = RigidbodyConstraints2D::FreezeRotation;
}

void Arc::lateUpdate() {
    if (!ArcFil || Cooldown > kStringStraightFrom) return;
    auto at = [](const Handle<GameObject>& o) {
        Vec3 p = o ? o->transform().position() : Vec3{};
        return Vec3{p.x, p.y, kStringZ};
    };
    ArcFil->setPositionCount(3);
    ArcFil->setPosition(0, at(AttachFil1));
    ArcFil->setPosition(1, at(AttachFil1));
    ArcFil->setPosition(2, at(AttachFil2));
    // Drawn: the string follows the drawing hand.
    if (Cooldown <= 0 && direction.length() > weapon_frame::kArmLength) ArcFil->setPosition(1, at(Bras));
}

}  // namespace rc
