/*
 * Manages the life of the Box2D joint behind each joint component. Enabling registers with the
 * physics world and tries to create; if a body is not ready, preStep tries again. create resolves
 * both bodies and anchors, hands a Frame to the subclass's createNative, records what it was built
 * from and then calls applySettings. preStep compares that record with the current fields and
 * either rebuilds the joint or only refreshes its settings.
 */
#include "platform/physics/joint2d.h"

#include "platform/core/object.h"
#include "platform/core/value_limits.h"
#include "platform/core/world.h"
#include "platform/physics/box2d_glue.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

Joint2D::~Joint2D() {
    destroyNative();
    if (registered_ && phys_) phys_->removeJoint(this);
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject().get<Rigidbody2D>(); }

void Joint2D::onEnable() {
    phys_ = &world().service<PhysicsWorld>();
    // The flag keeps repeated enables from adding the joint to the world's list twice.
    if (!registered_) phys_->addJoint(this);
    registered_ = true;
    create();
}

void Joint2D::onDisable() {
    destroyNative();
    if (registered_ && phys_) phys_->removeJoint(this);
    registered_ = false;
}

void Joint2D::onDestroy() { onDisable(); }

void Joint2D::onFieldsChanged() {
    // Applies edits at once through the same path as a step, including a rebuild if one is needed.
    if (registered_) preStep();
}

std::optional<std::string> Joint2D::fieldProblem() const {
    if (auto p = limits::outside("anchor", anchor, limits::kMaxLength)) return p;
    return limits::outside("connectedAnchor", connectedAnchor, limits::kMaxCoordinate);
}

void Joint2D::destroyNative() {
    if (joint_ && phys_) phys_->box2d().DestroyJoint(joint_);
    joint_ = nullptr;
}

void Joint2D::create() {
    // Returning when a joint exists makes repeated calls harmless.
    if (joint_ || !isActiveAndEnabled() || !phys_) return;
    Rigidbody2D* own = attachedRigidbody();
    if (!own || !own->ensureBody()) {
        if (!warned_) phys_->warn(*this, "needs an active Rigidbody2D on its own object; no joint yet");
        warned_ = true;
        return;
    }
    // Tells an empty handle, meaning the world, from one whose body is gone; get() yields null for
    // both.
    bool linked = !sameHandle(connectedBody, Handle<Rigidbody2D>());
    Rigidbody2D* other = connectedBody.get();
    if (linked && !other) return;  // the connected body was destroyed: the joint went with it
    if (other == own) {
        if (!warned_) phys_->warn(*this, "is connected to its own body; no joint made");
        warned_ = true;
        return;
    }
    if (other && !other->ensureBody()) return;  // waits for the connected object to be active
    // Bodies first catch up with moves game code made, so the anchors match what is drawn.
    own->syncFromTransform();
    if (other) other->syncFromTransform();

    b2Body* a = other ? other->native() : phys_->ground();
    b2Body* b = own->native();
    Transform& ot = transform();
    // Goes through the transform so that the object's scale applies to the anchor.
    Vec2 ownWorld = ot.transformPoint(Vec3(anchor)).xy();
    // Overwrites the public field. With the other object at (2, 0), unturned and unscaled, and
    // this anchor at world (3, 0), it becomes (1, 0).
    if (autoConfigureConnectedAnchor)
        connectedAnchor = other ? other->transform().inverseTransformPoint(Vec3(ownWorld)).xy() : ownWorld;
    Vec2 connectedWorld =
        other ? other->transform().transformPoint(Vec3(connectedAnchor)).xy() : connectedAnchor;
    if (!mathf::isFinite(ownWorld) || !mathf::isFinite(connectedWorld)) {
        if (!warned_) phys_->warn(*this, "its anchors are not finite; no joint made");
        warned_ = true;
        return;
    }
    // Box2D bodies carry no scale, so world points are converted to body space instead of passing
    // the fields. At scale 2, anchor (1, 0) lies 2 m from the body's origin.
    Frame f{a,
            b,
            fromB2(a->GetLocalPoint(toB2(connectedWorld))),
            fromB2(b->GetLocalPoint(toB2(ownWorld))),
            connectedWorld,
            ownWorld,
            b->GetAngle() - a->GetAngle()};
    joint_ = createNative(phys_->box2d(), f);
    if (!joint_) return;
    // Cast to Joint2D* before becoming an integer, so it must be read back as exactly that type.
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(static_cast<Joint2D*>(this));
    // Taken after connectedAnchor may have been worked out, so the record holds the value really
    // used.
    built_ = {connectedBody,
              enableCollision,
              autoConfigureConnectedAnchor,
              anchor,
              connectedAnchor,
              ot.lossyScale(),
              other ? other->transform().lossyScale() : Vec3{1, 1, 1}};
    // Limits, motors and springs are not part of the subclass's definition, so a new joint needs
    // them before its first step.
    applySettings();
}

// Needs a live joint_, as it reads body B from it. An auto-configured connectedAnchor is left out
// of the comparison because it is a result of creation, not an input.
bool Joint2D::needsRecreate() const {
    if (!sameHandle(connectedBody, built_.connected) || enableCollision != built_.enableCollision ||
        autoConfigureConnectedAnchor != built_.autoConfigure || anchor != built_.anchor ||
        (!autoConfigureConnectedAnchor && connectedAnchor != built_.connectedAnchor))
        return true;
    Rigidbody2D* own = rigidbodyOf(joint_->GetBodyB());  // the body it was built on
    Rigidbody2D* other = connectedBody.get();
    // Scale only changes by game code moving a transform, which the bodies notice first.
    if (own && own->movedByGame_ && transform().lossyScale() != built_.ownScale) return true;
    // The connected object's scale matters too, since its anchor is stored in that object's space;
    // without one there is nothing to compare.
    if (other && other->movedByGame_ && other->transform().lossyScale() != built_.connectedScale) return true;
    return false;
}

void Joint2D::preStep() {
    if (!isActiveAndEnabled() || !phys_) return;
    // Destroying clears joint_, so the next line builds the replacement in the same call. create
    // applies the settings itself, hence the early return.
    if (joint_ && needsRecreate()) destroyNative();
    if (!joint_) return create();
    applySettings();
}

Vec2 Joint2D::reactionForce() const {
    if (!joint_ || !phys_) return {};
    float dt = phys_->world().time().fixedDeltaTime;
    // Box2D scales the last step's impulse by the inverse step: 0.4 N·s over 0.02 s reads as 20 N.
    // A zero step gives zero force.
    return fromB2(joint_->GetReactionForce(dt > 0 ? 1.0f / dt : 0.0f));
}

float Joint2D::reactionTorque() const {
    if (!joint_ || !phys_) return 0;
    float dt = phys_->world().time().fixedDeltaTime;
    return joint_->GetReactionTorque(dt > 0 ? 1.0f / dt : 0.0f);
}

}  // namespace rc
