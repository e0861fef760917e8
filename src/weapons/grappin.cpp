/*
 * Throws a hook, then draws hand and hook together once it has bitten. isGrab separates the two
 * states: true while the hook rides in the hand, false from launch until reset. Each fixedUpdate
 * places a loaded hook, measures Distance and reads the aim before it launches, reels and counts
 * down, so the later steps use this step's values. Collisions feed in by setting GrabCount, the
 * steps left to reel, and timeGrab, the clock that ends a throw.
 */
#include "weapons/grappin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/LineBetween.h"
#include "weapons/weapon_frame.h"

namespace rc {

namespace frame = weapon_frame;

namespace {

constexpr std::array<std::string_view, 6> kBitingTags{"mur", "rebond", "sol", "arme", "blue", "red"};
constexpr std::array<int, 3> kBitingLayers{11, 8, 16};

// Either the tag or the layer is enough, so an object with none of these tags still holds the hook
// if its layer is listed.
bool bites(const GameObject& o) {
    return std::find(kBitingTags.begin(), kBitingTags.end(), o.tag) != kBitingTags.end() ||
           std::find(kBitingLayers.begin(), kBitingLayers.end(), o.layer()) != kBitingLayers.end();
}

void showParts(GameObject* o, bool on) {
    if (!o) return;
    if (auto* c = o->get<Collider2D>()) c->setEnabled(on);
    if (auto* s = o->get<SpriteRenderer>()) s->setEnabled(on);
}

}  // namespace

Vec2 grappin::reelHand(Vec2 hand, Vec2 hook, float speed, float dt) {
    float rope = Vec2::distance(hand, hook);
    // The negated test also catches a NaN rope. At rope 10, speed 5 and dt 0.02 the hand moves 5 ×
    // 2.303 × 0.02 = 0.23.
    if (!(rope > 1)) return hand;
    return hand + (hook - hand) / rope * (speed * std::log(rope) * dt);
}

void grappin::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    rb = gameObject().get<Rigidbody2D>();
    showFlying(false);
    if (filDuGrappin) filDuGrappin->gameObject().setActive(false);
    isGrab = true;
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
}

Vec2 grappin::hookHead() const { return transform().position().xy(); }
Vec2 grappin::hand() const { return bras ? bras->transform().position().xy() : hookHead(); }

void grappin::fixedUpdate() {
    carry();
    Cooldown -= 1;
    timeFirsAtt += 1;
    drawRope();
    Distance = Vec2::distance(hookHead(), hand());
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    if (direction != Vec2{}) power = direction;
    if (rb) rb->addForce(direction * speed * world().time().fixedDeltaTime);
    if (Cooldown < 1)
        frame::armAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    if (directionChosen) launch();
    reel();
    countDown();
}

// A loaded hook rides in the hand with the carried grapnel.
void grappin::carry() {
    if (!isGrab || !GrabStatic || !rb) return;
    rb->setPosition(GrabStatic->transform().position().xy());
    rb->setRotation(GrabStatic->transform().rotation());
    rb->velocity = {};
    rb->angularVelocity = 0;
}

void grappin::drawRope() { spanRope(hookHead(), hand()); }

void grappin::spanRope(Vec2 a, Vec2 b) { LineBetween::span(filDuGrappin.get(), a, b, kRopeDepth); }

void grappin::launch() {
    // A release made while the hook is out is not consumed here: stopAndReset drops it, while the
    // reset in reel leaves it standing.
    if (isGrab) {
        timeGrab = kFlightSteps;
        if (source) source->playOneShot(PowerAbility);
        directionChosen = false;
        spanRope(hookHead(), hookHead());
        showCarried(false);
        showFlying(true);
        if (rb) {
            rb->drag = kFlightDrag;
            rb->angularDrag = kFlightAngularDrag;
            // Uses the last aim that was not zero, because on a release this step's direction may
            // already be zero.
            rb->addForce(power * shoot * kShootFactor, ForceMode::Impulse);
        }
        if (filDuGrappin) filDuGrappin->gameObject().setActive(true);
    }
    isGrab = false;
}

void grappin::reel() {
    GrabCount -= 1;
    // Without a bite the step ends here, so the reeled-in test below cannot end a fresh throw
    // whose hook is still close to the hand.
    if (GrabCount < 1) {
        if (GrabStatic)
            if (auto* body = GrabStatic->get<Rigidbody2D>())
                body->addForce(direction * maniment * world().time().fixedDeltaTime);
        return;
    }
    if (!isGrab) {
        float dt = world().time().fixedDeltaTime;
        if (bras)
            if (auto* handBody = bras->get<Rigidbody2D>())
                handBody->movePosition(reelHand(handBody->position(), hookHead(), speed, dt));
        if (Distance > kPullHookFrom && rb)
            rb->movePosition(rb->position() + (hand() - hookHead()) / Distance * (speed * kHookPull * dt));
    }
    if (Distance < kReeledIn) reset();
}

void grappin::countDown() {
    if (timeGrab < 1) return;
    timeGrab -= 1;
    // A launch sets 60 and is counted in the same step, so the throw ends on the 59th count, as
    // timeGrab goes from 2 to 1. A bite's 200 ends on the 199th.
    if (timeGrab + 1 == kTimerEndsAt) stopAndReset();
}

// A timer or a dead contact ends the throw: a release made meanwhile is dropped and the hook stopped.
void grappin::stopAndReset() {
    if (directionChosen) {
        directionChosen = false;
        if (rb) rb->velocity = {};
    }
    reset();
}

void grappin::reset() {
    showCarried(true);
    showFlying(false);
    spanRope(hookHead(), hookHead());
    if (filDuGrappin) filDuGrappin->gameObject().setActive(false);
    isGrab = true;
    // The next reel takes this below zero, which is what lets onCollisionEnter start a new reel.
    GrabCount = 0;
}

void grappin::showCarried(bool on) { showParts(GrabStatic.get(), on); }

void grappin::showFlying(bool on) {
    showParts(GrabShoot.get(), on);
    // When the flying hook is this very object its body is never frozen here, since carry and
    // launch drive it.
    if (!GrabShoot || GrabShoot.get() == &gameObject()) return;
    if (auto* body = GrabShoot->get<Rigidbody2D>())
        body->constraints = on ? RigidbodyConstraints2D::None : RigidbodyConstraints2D::FreezeAll;
}

void grappin::onCollisionEnter(const Collision2D& collision) {
    if (!collision.gameObject) return;
    const GameObject& other = *collision.gameObject;
    if (bites(other)) {
        timeGrab = kHoldSteps;
        // Only the first bite sets the reel's steps, from the Distance of the last fixedUpdate:
        // 7.4 gives 7 × 100 = 700. Later bites find GrabCount at zero or above and just renew the
        // hold timer.
        if (GrabCount < 0) {
            GrabCount = mathf::roundToInt(Distance) * kReelPerMetre;
            if (rb) {
                rb->drag = kStuckDrag;
                rb->angularDrag = kStuckAngularDrag;
            }
        }
        spanRope(hookHead(), hookHead());
    }
    if (other.tag == "Untagged") stopAndReset();
}

// Put away with the hook out, it comes back to the hand: no rope is left across the arena.
void grappin::onDisable() {
    if (!isGrab) reset();
}

}  // namespace rc
