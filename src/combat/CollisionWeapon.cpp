/*
 * Turns collisions into damage, pushes, sparks and sounds. onCollisionEnter filters the struck
 * object by side, deals damage, then passes this weapon's own speed to knockBack as a strength.
 * fixedUpdate counts both re-arm timers down, and each gate opens only below zero. The struck
 * object's tag picks the damage and the push, so an untagged object takes neither, yet still
 * re-arms the timers.
 */
#include "combat/CollisionWeapon.h"

#include <algorithm>

#include "combat/hit_effects.h"
#include "combat/scene_refs.h"
#include "fighters/PlayerDirection.h"
#include "game_state/GameManager.h"
#include "game_state/scene_names.h"
#include "match/barre.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

namespace {

constexpr int kLeftBodyLayer = layers::kLeftBody;
constexpr int kRightBodyLayer = layers::kRightBody;
constexpr float kSpeedToStrength = 10;
constexpr float kMaxStrength = 200;

}  // namespace

// Runs at awake and again at every enable: a source already linked is kept, while the manager is
// looked up afresh.
void CollisionWeapon::findRefs() {
    Membre = getComponent<Rigidbody2D>();
    if (!source) source = refs::sourceOn(world(), scene_names::kMainCamera);
    Manager = world().find(scene_names::kGameManager);
    gManag = refs::gameManager(world());
}

void CollisionWeapon::awake() { findRefs(); }

// A freshly shown weapon or projectile can hit at once.
void CollisionWeapon::onEnable() {
    findRefs();
    TimeReCollision = -1;
    TimeCollision = -1;
}

void CollisionWeapon::fixedUpdate() {
    if (source && gManag) source->setVolume(gManag->Volume);
    TimeReCollision -= 1;
    TimeCollision -= 1;
}

// With AttackOnlyEnnemy set, each colour flag lets one body layer through; with neither flag
// nothing is hit.
bool CollisionWeapon::passesSideFilter(const GameObject& o) const {
    if (!AttackOnlyEnnemy) return true;
    if (BlueObject && o.layer() == kRightBodyLayer) return true;
    if (RedObject && o.layer() == kLeftBodyLayer) return true;
    return false;
}

// With DAMAGE 12, a pointfaible hit takes 8, a membre hit 6 and a tete hit 10; other tags cost
// nothing.
void CollisionWeapon::dealDamage(const GameObject& o) {
    barre* bar = AutreJoueur.get();
    if (!bar) return;
    if (o.compareTag("pointfaible"))
        bar->Hp -= DAMAGE / 1.5f;
    else if (o.compareTag("membre"))
        bar->Hp -= DAMAGE * 0.5f;
    else if (o.compareTag("tete"))
        bar->Hp -= DAMAGE / 1.2f;
}

void CollisionWeapon::push(Rigidbody2D* body, Vec2 force) {
    if (body) body->addForce(force, ForceMode::Force);
}

void CollisionWeapon::playBodyHit() {
    hit_effects::playOneOf(world(), source.get(), CoupStickman1, CoupStickman2, CoupStickman3);
}

void CollisionWeapon::onCollisionEnter(const Collision2D& c) {
    if (!c.gameObject) return;
    const GameObject& o = *c.gameObject;
    if (!passesSideFilter(o)) return;
    // Damage does not depend on speed and does not re-arm anything.
    if (TimeCollision < 0) dealDamage(o);
    // After a push the timers stand at 10 and 5, so damage opens again after 6 steps and the push
    // after 11.
    if (TimeReCollision >= 0) return;
    float speed = Membre ? Membre->velocity.length() : 0;
    // Speed 4 gives strength 40; from speed 20 on it stays at 200.
    knockBack(c, std::min(speed * kSpeedToStrength, kMaxStrength));
    TimeReCollision = 10;
    TimeCollision = 5;
}

// The strength s is transformed once per contact point, in contact order.
void CollisionWeapon::knockBack(const Collision2D& c, float s) {
    const GameObject& o = *c.gameObject;
    Rigidbody2D* other = c.rigidbody;
    Vec2 here = transform().position().xy();
    GameObject* spark = collision.get();

    if (o.compareTag("arme")) {
        for (const ContactPoint2D& p : c.contacts) {
            s += 30;
            // Without the 30 just added, this is half the strength before this contact: 40 on
            // entry gives a stun of 20. It is assigned, not added, so the last contact's value
            // stays.
            if (PlayerBout)
                if (auto* holder = PlayerBout->get<PlayerDirection>()) holder->stunBras = (s - 30) * 0.5f;
            s = std::min(s, 80.0f);
            if (s > 15) hit_effects::restartSparkAt(spark, p.point);
            rbAutreCollider = other;
            push(other, (p.point - here).normalized() * s * chocpowerWeapon);
            hit_effects::playOneOf(world(), source.get(), CoupArme, CoupArme2, CoupArme3);
        }
    }
    if (o.compareTag("pointfaible")) {
        for (const ContactPoint2D& p : c.contacts) {
            playBodyHit();
            // Carries over between contacts: 40 becomes 55, then 60, drawing towards 62.5.
            s = (s + 125) / 3;
            if (s > 5) hit_effects::restartSparkAt(spark, p.point);
            rbAutreCollider = other;
            // The offset is not normalized, unlike in a clash, so a contact farther from the
            // weapon's position pushes harder.
            push(other, (p.point - here) * s * chocpowerSmallMember);
        }
    }
    if (o.compareTag("membre")) {
        bool twoPlayerSurvival = gManag && gManag->TwoPlayerSurvival;
        for (const ContactPoint2D& p : c.contacts) {
            playBodyHit();
            // 40 on entry gives about 23.3, while the full 200 is held to 40.
            s = std::min((s + 30) / 3, 40.0f);
            if (s > 5) hit_effects::restartSparkAt(spark, p.point);
            rbAutreCollider = other;
            push(other, (p.point - here) * s * chocpowerMember);
            if (!twoPlayerSurvival)
                push(CorpsDeAutreStick.get(), (p.point - here) * s * chocpowerMember * 1.5f);
        }
    }
    if (o.compareTag("tete")) {
        for (const ContactPoint2D& p : c.contacts) {
            playBodyHit();
            s = (s + 150) / 3;
            if (s > 5) hit_effects::restartSparkAt(spark, p.point);
            rbAutreCollider = other;
            push(other, (p.point - here) * s * chocpowerTete);
        }
    }
}

}  // namespace rc
