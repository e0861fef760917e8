/*
 * Steers the sickle and times its power from one counter, Cooldown. reap() sets it and starts the
 * area and the ghost effect together; as fixedUpdate counts it down, shrinkArea() runs above one
 * threshold and the holder's look comes back at another. ghost_ keeps what it changed between
 * those two moments.
 */
#include "weapons/Faux.h"

#include <algorithm>

#include "platform/physics/circle_collider2d.h"
#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

namespace {
// 100 steps of 0.16 would take the radius 15 below zero, which the physics refuses.
constexpr float kSmallestRadius = 0.05f;
}  // namespace

void Faux::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    rb = gameObject().get<Rigidbody2D>();
    frame::paint(symboleUlt.get(), frame::sideReadyColor(isBlue));
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
}

void Faux::fixedUpdate() {
    timeFirsAtt += 1;
    Cooldown -= 1;
    // Uses the aim read on the previous step; the new one is read just below.
    frame::steer(rb.get(), direction, maniment, world().time().fixedDeltaTime);
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    if (direction != Vec2{}) Power = direction;
    if (frame::readyStep(direction, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen))
        frame::paint(symboleUlt.get(), frame::sideReadyColor(isBlue));

    if (directionChosen) reap();
    if (Cooldown > kShrinkWhileAbove) shrinkArea();
    // Each part gets back its own layer and alpha, so the weapon and the shield stay what they were.
    if (Cooldown == kGhostEndsAt) ghost_.restore();
}

void Faux::reap() {
    directionChosen = false;
    if (source) source->playOneShot(PowerAbility);
    Cooldown = kCooldown;
    if (ObjectEnvoi) {
        weapon_pose::placeAt(*ObjectEnvoi, transform());
        // The last use left the radius shrunk, so it is set anew each time.
        if (auto* area = ObjectEnvoi->get<CircleCollider2D>()) area->radius = kAreaRadius;
    }
    frame::paint(symboleUlt.get(), Color::black());
    if (PlayerParent) ghost_.apply(*PlayerParent, kGhostAlpha);
}

void Faux::shrinkArea() {
    if (!ObjectEnvoi) return;
    // The firing step already shrinks once, to 14.84. The 93rd call leaves 0.12, the 94th would
    // give -0.04, so the radius stays at 0.05 from there on.
    if (auto* area = ObjectEnvoi->get<CircleCollider2D>())
        area->radius = std::max(kSmallestRadius, area->radius - kShrinkPerStep);
    // The position is copied but not the rotation.
    ObjectEnvoi->transform().setPosition(transform().position());
}

}  // namespace rc
