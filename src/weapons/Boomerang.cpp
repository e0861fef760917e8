#include "weapons/Boomerang.h"

#include <algorithm>
#include <cmath>

#include "game_state/scene_names.h"
#include "platform/physics/collision2d.h"
#include "weapons/weapon_frame.h"

namespace rc {

namespace frame = weapon_frame;

void Boomerang::awake() {
    BoomStat = gameObject().get<CollisionWeapon>();
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    InitialLayer = gameObject().layer();
    if (BoomGrab) BoomGrab->setEnabled(true);
    rb = gameObject().get<Rigidbody2D>();
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
}

Vec2 Boomerang::toHand() const {
    if (!bras) return {};
    return bras->transform().position().xy() - transform().position().xy();
}

void Boomerang::fixedUpdate() {
    timeFirsAtt += 1;
    Distance = toHand().length();
    // Held or flying, the boomerang is always drawn toward the hand, harder the farther it is.
    if (rb) rb->addForce(toHand() * retrunspeed * std::abs(Distance / kCatchDistance));

    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    if (direction != Vec2{}) power = direction;
    // Only a boomerang in the hand arms or fires.
    if (held()) frame::armAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);

    if (directionChosen) throwIt();
    if (!held() && !flyingIn_) catchIt();
    if (flyingIn_) flyIn();
    capSpeed();
    restoreLayers();
    returnPulse();
}

void Boomerang::throwIt() {
    if (source) source->playOneShot(PowerAbility);
    if (!held()) return;
    directionChosen = false;
    BoomGrab->setEnabled(false);
    if (rb) {
        rb->addForce(power * speed, ForceMode::Impulse);
        rb->addTorque(kThrowTorque * speed, ForceMode::Impulse);
    }
    timeRecoverBoomerang = 0;
    if (BoomStat) {
        BoomStat->chocpowerWeapon = kThrownKnock;
        BoomStat->DAMAGE = kThrownDamage;
    }
}

void Boomerang::catchIt() {
    timeToRetakeBoomerang += 1;
    if (timeToRetakeBoomerang <= kRetakeAfter || Distance >= kCatchDistance) return;
    flyingIn_ = true;
    timeToRetakeBoomerang = 0;
    directionChosen = false;
    if (BoomStat) {
        BoomStat->chocpowerWeapon = kHeldKnock;
        BoomStat->DAMAGE = kHeldDamage;
    }
}

// Straight at the hand's grip without spinning, riding along with the hand; there it takes the hand's
// speed and the hinge closes.
void Boomerang::flyIn() {
    HingeJoint2D* grab = BoomGrab.get();
    Rigidbody2D* hand = grab ? grab->connectedBody.get() : nullptr;
    if (!hand || !rb) {
        flyingIn_ = false;
        if (grab) grab->setEnabled(true);
        return;
    }
    Vec2 grip = transform().transformPoint(Vec3(grab->anchor)).xy();
    Vec2 toGrip = hand->transform().transformPoint(Vec3(grab->connectedAnchor)).xy() - grip;
    float gap = toGrip.length();
    if (gap <= kGripReach) {
        flyingIn_ = false;
        rb->velocity = hand->velocity;
        grab->setEnabled(true);
        return;
    }
    float dt = world().time().fixedDeltaTime;
    rb->velocity = hand->velocity + toGrip * (std::min(kFlyInSpeed, gap / dt) / gap);
    rb->angularVelocity = 0;  // spinning, the grip would circle the hand
}

void Boomerang::capSpeed() {
    if (!rb) return;
    Veloce = rb->velocity.length();
    // At speed 80 the divisor is 1.6, giving 50 in the same direction; Veloce keeps the 80.
    if (Veloce > kMaxSpeed) rb->velocity = rb->velocity / (Veloce / kMaxSpeed);
}

void Boomerang::restoreLayers() {
    if (TimeRepear <= 0) return;
    TimeRepear -= 1;
    // Set to 20, the count reaches 2 on the 18th call and the layers come back; the last two calls
    // just repeat it.
    if (TimeRepear >= kRestoreBelow) return;
    gameObject().setLayer(InitialLayer);
    if (AutreBoomerang) AutreBoomerang->setLayer(InitialLayer);
}

// Once a hit has armed it, a boomerang still out gets a push home every 38 steps.
void Boomerang::returnPulse() {
    if (timeRecoverBoomerang <= 0) return;
    timeRecoverBoomerang -= 1;
    // From 80 after a fighter this is the 78th call, from 40 after a weapon the 38th. Once caught,
    // the count is not reloaded and runs out.
    if (timeRecoverBoomerang != kPulseAt) return;
    world().log().info("BOOMERANG RETOURNE");
    if (rb) rb->addForce(toHand() * retrunspeed * kPulse, ForceMode::Impulse);
    if (!held()) timeRecoverBoomerang = kPulseEvery;
}

void Boomerang::onCollisionEnter(const Collision2D& collision) {
    if (held() || !collision.gameObject) return;
    const GameObject& other = *collision.gameObject;
    if (other.layer() == layers::kLeftBody || other.layer() == layers::kRightBody) {
        passThrough();
        for (const ContactPoint2D& c : collision.contacts) burstAt(c.point);
        timeRecoverBoomerang = kPulseAfterFighter;
    }
    // Not an else: a body that also carries the tag ends up with the shorter weapon delay. The
    // push home is given once per contact point, so two contacts double it.
    if (other.tag == "arme") {
        passThrough();
        timeRecoverBoomerang = kPulseAfterWeapon;
        for (const ContactPoint2D& c : collision.contacts) {
            burstAt(c.point);
            if (rb)
                rb->addForce(toHand() * retrunspeed / kWeaponRecoil * std::abs(Distance / kCatchDistance),
                             ForceMode::Impulse);
        }
    }
}

// Both boomerangs of the pair pass through fighters for a while, so one hit is not repeated at once.
void Boomerang::passThrough() {
    gameObject().setLayer(kPassThroughLayer);
    if (AutreBoomerang) AutreBoomerang->setLayer(kPassThroughLayer);
    TimeRepear = kPassThroughSteps;
}

void Boomerang::burstAt(Vec2 point) {
    if (!explosion) return;
    // setActive(true) alone would change nothing on a burst still active; switching it off first
    // restarts it.
    explosion->setActive(false);
    explosion->setActive(true);
    explosion->transform().setPosition(Vec3(point));
}

// Put away while passing through fighters, the pair must not stay on the pass-through layer.
void Boomerang::onDisable() {
    if (TimeRepear <= 0) return;
    TimeRepear = 0;
    gameObject().setLayer(InitialLayer);
    if (AutreBoomerang) AutreBoomerang->setLayer(InitialLayer);
}

}  // namespace rc
