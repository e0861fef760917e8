/*
 * Sets an object's transform and its rigid body together, so that the two agree on the pose.
 * Placing at a weapon turns the offset into a world pose and passes it to the restart, which moves
 * the object while it is inactive and clears its motion before switching it on. Carrying a fighter
 * instead shifts the bodies of a whole object tree.
 */
#include "weapons/weapon_pose.h"

#include "platform/physics/rigidbody2d.h"

namespace rc::weapon_pose {

namespace {
template <class F>
void forEachBelow(GameObject& o, F&& f) {
    f(o);
    for (GameObject* c : o.children()) forEachBelow(*c, f);
}
}  // namespace

void placeAt(GameObject& object, const Transform& weapon, Offset offset) {
    restartAt(object, weapon.transformPoint(Vec3(offset.shift)), weapon.rotation() + offset.turn);
}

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

void carryFighter(GameObject& fighter, const Rigidbody2D& anchor, Vec2 target) {
    // Worked out before the walk, because the anchor may be one of the bodies moved; measured
    // again after its own move, the offset would be zero.
    Vec2 offset = target - anchor.position();
    forEachBelow(fighter, [&](GameObject& o) {
        if (auto* rb = o.get<Rigidbody2D>()) rb->setPosition(rb->position() + offset);
    });
}

}  // namespace rc::weapon_pose
