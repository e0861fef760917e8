/*
 * Steers a saber and, on the one marked MainSabre, switches between a single and a double blade
 * and sets off randomly charged effects. PowerRandom charges at most one effect at a time and
 * shows its marker; the next release reaches fireSaber, which toggles the blade and then lets
 * discharge spend the charge. power says which effect was drawn, but it counts only while
 * powerAcitavtion is set. Cooldown spaces the releases and also times the end of the lightning's
 * trigger.
 */
#include "weapons/lightsab.h"

#include <cmath>

#include "platform/physics/box_collider2d.h"
#include "weapons/shooter.h"
#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

namespace {

// The blade's collider, hit strength and hinge range in each mode.
struct SaberMode {
    Vec2 offset, size;
    float damage, member, smallMember, weapon;
    float limit;  // degrees either way
};
constexpr SaberMode kSingle{{0, -0.0724f}, {0.27f, 5.011055f}, 0.03f, 15, 20, 5, 90};
// The longer collider grows at one end only. Its upper edge stays at about 2.433 (-0.0724 +
// 2.5055, and -1.6104 + 4.0436), while the lower edge goes from about -2.578 to -5.654.
constexpr SaberMode kDouble{{0, -1.610428f}, {0.27f, 8.0871f}, 0.068f, 20, 25, 7, 180};

void setTriggerEnabled(GameObject* effect, bool on) {
    if (!effect) return;
    if (auto* box = effect->get<BoxCollider2D>()) box->setEnabled(on);
}

}  // namespace

void lightsab::awake() {
    mainHing = gameObject().get<HingeJoint2D>();
    saberStat = gameObject().get<CollisionWeapon>();
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    rb = gameObject().get<Rigidbody2D>();
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
    if (MainSabre) invokeRepeating("PowerRandom", 1, 1);
}

// The second saber and the force effects swing free of this saber once it is in play.
void lightsab::start() {
    if (MainSabre) shooter::freeShots(gameObject(), {AutreSabre, forceEclairPower, forcePunchPower});
}

void lightsab::fixedUpdate() {
    const float dt = world().time().fixedDeltaTime;
    // Comes on top of the normal steering and uses the previous step's aim. With a dt of 0.02, a
    // unit aim gives an impulse of 15 × 0.02 = 0.3.
    if (DoubleActive && rb)
        rb->addForceAtPosition(direction * kDoubleImpulse * dt, rb->position(), ForceMode::Impulse);

    timeFirsAtt += 1;
    Cooldown -= 1;
    frame::steer(rb.get(), direction, maniment, dt);
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    if (direction != Vec2{}) Power = direction;
    frame::readyStep(direction, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);

    // Tested before fireSaber resets the count to 10, and by equality, so it acts on the single
    // step where Cooldown passes 1.
    if (MainSabre && Cooldown == kLightningOffAt) setTriggerEnabled(forceEclairPower.get(), false);
    if (directionChosen) fireSaber();
}

void lightsab::fireSaber() {
    directionChosen = false;
    if (source) source->playOneShot(PowerAbility);
    Cooldown = kCooldown;
    // A saber that is not the main one still plays the sound and starts its cooldown, but changes
    // no blade and fires no effect.
    if (!MainSabre) return;
    toggleDouble();
    discharge();
}

void lightsab::toggleDouble() {
    DoubleActive = !DoubleActive;
    const SaberMode& m = DoubleActive ? kDouble : kSingle;
    if (auto* box = gameObject().get<BoxCollider2D>()) {
        box->offset = m.offset;
        box->size = m.size;
    }
    if (GameObject* other = AutreSabre.get()) {
        if (!DoubleActive) {
            // The second saber is brought here before it is switched on, transform and body alike,
            // so it does not reappear where it was put away.
            other->transform().setPosition(transform().position());
            if (auto* otherRb = other->get<Rigidbody2D>()) otherRb->setPosition(transform().position().xy());
        }
        other->setActive(!DoubleActive);
    }
    if (GameObject* blade = doubleSabreApp.get()) blade->setActive(DoubleActive);
    if (CollisionWeapon* stat = saberStat.get()) {
        stat->DAMAGE = m.damage;
        stat->chocpowerMember = m.member;
        stat->chocpowerSmallMember = m.smallMember;
        stat->chocpowerWeapon = m.weapon;
    }
    if (HingeJoint2D* hinge = mainHing.get()) hinge->limits = {-m.limit, m.limit};
}

void lightsab::discharge() {
    if (!powerAcitavtion) return;
    powerAcitavtion = false;
    if (power == kLightning) strike(forceEclair.get(), forceEclairPower.get(), PowerAbilityElectric, 0.7f);
    if (power == kPush) strike(forcePunch.get(), forcePunchPower.get(), PowerAbilityForcePunch, 0.8f);
}

// The effect is laid along the last aim, starting at the saber, and restarted so it strikes afresh.
void lightsab::strike(GameObject* marker, GameObject* effect, const Asset<AudioClip>& clip, float volume) {
    if (marker) marker->setActive(false);
    if (effect) {
        // The 90 comes off because the effect points up when unrotated, and the saber's rotation
        // because the pose is relative to the saber. Aiming straight up with the saber at 30
        // degrees gives 90 - 90 - 30 = -30.
        const float aim = std::atan2(Power.y, Power.x) * 180 / 3.14159265f;
        setTriggerEnabled(effect, true);
        weapon_pose::placeAt(*effect, transform(), {{}, aim - 90 - transform().rotation()});
    }
    if (source) source->playOneShot(clip, volume);
}

void lightsab::PowerRandom() {
    // A waiting charge stops further draws, so it is neither lost nor replaced before a release
    // spends it.
    if (powerAcitavtion) return;
    power = world().random().range(0, kLotterySize);
    if (power == kLightning) {
        if (GameObject* m = forceEclair.get()) m->setActive(true);
        powerAcitavtion = true;
        if (source) source->playOneShot(PowerAbilityElectric, 0.2f);
    } else if (power == kPush) {
        if (GameObject* m = forcePunch.get()) m->setActive(true);
        powerAcitavtion = true;
        if (source) source->playOneShot(PowerAbilityForcePunch, 0.6f);
    }
}

}  // namespace rc
