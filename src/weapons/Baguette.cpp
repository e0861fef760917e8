#include "weapons/Baguette.h"

#include "combat/object_pool.h"
#include "weapons/shooter.h"
#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

namespace {
// The scepter is drawn along its own x with the gem at its tip. A cast object starts at the gem,
// turned so that its own (-1, -1), the way it is pushed, points where the scepter points.
constexpr weapon_pose::Offset kFromTheGem{{1.38f, 0}, 135};
}  // namespace

void Baguette::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    rb = gameObject().get<Rigidbody2D>();
    fetchTrail();
    StatePower = frame::drawState(world());
    paintTrail();
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
}

// Cast objects fly free of the swinging scepter.
void Baguette::start() {
    for (const auto* pool : {&arrow, &caisse, &Teleportation}) shooter::freeShots(gameObject(), *pool);
}

void Baguette::fetchTrail() { TrailBaguette = Baguet ? Baguet->get<ParticleSystem>() : nullptr; }

void Baguette::paintTrail() {
    if (TrailBaguette) TrailBaguette->startColor = frame::stateColor(StatePower);
}

void Baguette::fixedUpdate() {
    timeFirsAtt += 1;
    Cooldown -= 1;
    frame::steer(rb.get(), direction, maniment, world().time().fixedDeltaTime);
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    if (direction != Vec2{}) Power = direction;
    if (frame::readyStep(direction, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen)) {
        fetchTrail();
        paintTrail();
    }
    if (directionChosen) cast();
}

// The trail keeps the colour of the power just cast until the scepter is ready again.
void Baguette::cast() {
    Cooldown = kCooldown;
    directionChosen = false;
    switch (StatePower) {
        case 0:
            castFrom(arrow, speed, PowerAbilityAttack);
            break;
        case 1:
            if (GameObject* crate = castFrom(caisse, kCrateImpulse * speed, PowerAbilityShield)) {
                // A further 45° turns its own -x along the scepter: one step that way puts it ahead.
                Transform& t = crate->transform();
                weapon_pose::moveTo(*crate, t.position(), t.rotation() + kCrateTurn);
                weapon_pose::moveTo(*crate, t.position() - Vec3(t.right() * kCrateAhead), t.rotation());
            }
            break;
        default:
            castFrom(Teleportation, speed / kPortalImpulse, PowerAbilityTeleport);
            break;
    }
    StatePower = frame::drawState(world());
    fetchTrail();
}

GameObject* Baguette::castFrom(const std::vector<Handle<GameObject>>& pool, float impulse,
                               const Asset<AudioClip>& clip) {
    GameObject* o = object_pool::firstInactive(pool);
    if (!o) return nullptr;  // every one is still out: no cast, no sound
    weapon_pose::placeAt(*o, transform(), kFromTheGem);
    weapon_pose::launch(*o, {-impulse, -impulse}, weapon_pose::Axes::Own);
    if (source) source->playOneShot(clip);
    return o;
}

// A portal turns the holder intangible for the step before it carries it; a scepter put away
// meanwhile calls its portals back, which makes the holder solid again. Bolts and crates leave
// the holder alone and run out on their own.
void Baguette::recallPortals() {
    for (const auto& h : Teleportation)
        if (GameObject* p = h.get(); p && p->activeSelf()) p->setActive(false);
}

void Baguette::onDisable() { recallPortals(); }
void Baguette::onDestroy() { recallPortals(); }

}  // namespace rc
