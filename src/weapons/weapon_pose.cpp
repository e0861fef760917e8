/*
 * Restarts, moves and launches single objects, and shifts whole fighters body by body. The fighter
 * side works by trial: carryFighterClear moves the real bodies first, asks PartsInGround whether a
 * solid collider now overlaps the ground, then lifts and asks again, or undoes the whole move. The
 * question is answered by sampling points, so it depends on the physics world being synced after
 * each shift.
 */
#include "weapons/weapon_pose.h"

#include "game_state/scene_names.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/region_shapes.h"
#include "platform/physics/rigidbody2d.h"

namespace rc::weapon_pose {

void placeAt(GameObject& object, const Transform& weapon, Offset offset) {
    restartAt(object, weapon.transformPoint(Vec3(offset.shift)), weapon.rotation() + offset.turn);
}

// The move happens while the object is inactive, so whatever runs on activation already finds the
// new pose and a body at rest.
void restartAt(GameObject& object, Vec3 at, float angle) {
    object.setActive(false);
    moveTo(object, at, angle);
    if (auto* rb = object.get<Rigidbody2D>()) {
        rb->velocity = {};
        rb->angularVelocity = 0;
    }
    object.setActive(true);
}

void moveTo(GameObject& object, Vec3 at, float angle) {
    object.transform().setPose(at, angle);
    if (auto* rb = object.get<Rigidbody2D>()) {
        rb->setPosition(at.xy());
        rb->setRotation(angle);
    }
}

void launch(GameObject& object, Vec2 impulse, Axes axes) {
    auto* rb = object.get<Rigidbody2D>();
    if (!rb) return;
    if (axes == Axes::Own)
        rb->addRelativeForce(impulse, ForceMode::Impulse);
    else
        rb->addForce(impulse, ForceMode::Impulse);
}

namespace {
// Writes body positions only and leaves rotations and velocities alone, so a carried fighter keeps
// its motion.
void shift(GameObject& fighter, Vec2 offset) {
    forEachBelow(fighter, [&](GameObject& o) {
        if (auto* rb = o.get<Rigidbody2D>()) rb->setPosition(rb->position() + offset);
    });
}

constexpr int kGroundMask = (1 << layers::kGround) | (1 << layers::kAnchorSurface);
constexpr int kProbes = 5;  // per axis of a part's box: a thin limb lying across it still gets some

bool solid(const Collider2D* c) { return !c->isTrigger; }

// The world was brought up to date just before: each part is probed as it stands.
bool partInGround(PhysicsWorld& physics, Collider2D& part) {
    bool synced = true;
    Bounds2D b = part.bounds(synced);
    const RegionShapes ground(physics, b, kGroundMask, solid);
    for (int i = 0; i < kProbes; ++i)
        for (int j = 0; j < kProbes; ++j) {
            // Samples sit at cell centres, at 0.1, 0.3, 0.5, 0.7 and 0.9 of the box, never on its
            // edge.
            Vec2 f{(i + 0.5f) / kProbes, (j + 0.5f) / kProbes};
            Vec2 p{b.min.x + f.x * (b.max.x - b.min.x), b.min.y + f.y * (b.max.y - b.min.y)};
            // The box of a tilted part also covers empty corners, so a point counts only if the
            // part itself holds it.
            if (part.overlapPoint(p, synced) && ground.holds(p)) return true;
        }
    return false;
}
}  // namespace

void carryFighter(GameObject& fighter, const Rigidbody2D& anchor, Vec2 target) {
    shift(fighter, target - anchor.position());
}

bool partsInGround(GameObject& fighter, SkipBelow skip) { return PartsInGround(fighter, skip)(); }

bool PartsInGround::operator()() {
    PhysicsWorld& physics = fighter_.world().service<PhysicsWorld>();
    physics.syncTransforms();  // the parts were just moved; once for every probe below
    if (!parts_) {
        parts_.emplace();
        forEachKept(fighter_, skip_, [&](GameObject& o) {
            for (Collider2D* c : o.getAll<Collider2D>())
                if (!c->isTrigger) parts_->push_back(c);
        });
    }
    // The list is cached but activity is checked on each call, so a part switched off between
    // tries stops counting.
    for (Collider2D* c : *parts_)
        if (c->isActiveAndEnabled() && c->attached() && partInGround(physics, *c)) return true;
    return false;
}

bool carryFighterClear(GameObject& fighter, const Rigidbody2D& anchor, Vec2 target, float reach,
                       SkipBelow skip) {
    // Taken before the shift, because the anchor may itself be one of the bodies that move.
    Vec2 moved = target - anchor.position();
    shift(fighter, moved);
    // Rounds down: a reach of 0.25 gives 2 lifts, hence three tries, at 0, 0.1 and 0.2.
    const int lifts = static_cast<int>(reach / kLiftStep);
    PartsInGround inGround(fighter, skip);
    for (int n = 0;; ++n) {
        if (!inGround()) return true;
        if (n == lifts) break;
        shift(fighter, {0, kLiftStep});
        moved.y += kLiftStep;
    }
    // `moved` has gathered every lift, so one opposite shift restores the start.
    shift(fighter, -moved);
    return false;
}

}  // namespace rc::weapon_pose
