/*
 * Keeps a component's fields and transform matched with one Box2D body. Field edits reach the body
 * through pushFields, which compares them with applied_; Box2D's velocities return through
 * pullVelocity, which updates both sides. Around each step the phases run as syncFromTransform,
 * startMoves, the Box2D step, afterStep, writeBack and recordVersion, and version_ tells game
 * moves from the body's own writes. Fields and the transform hold degrees, while the body, the
 * written and good angles and moveRotation_ hold radians.
 */
#include "platform/physics/rigidbody2d.h"

#include <fmt/format.h>

#include "platform/core/object.h"
#include "platform/core/value_limits.h"
#include "platform/core/world.h"
#include "platform/physics/box2d_glue.h"
#include "platform/physics/contact_recorder.h"
#include "platform/physics/physics_world.h"

namespace rc {

namespace {

b2BodyType nativeType(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            // Also takes any value outside the enum, so a bad number still gives a usable type.
            return b2_dynamicBody;
    }
}

bool finiteVec(Vec2 v) { return mathf::isFinite(v); }

// A body this far out has been flung off: it is put back as a non-finite one is.
bool inWorld(b2Vec2 p) {
    // A NaN coordinate fails both comparisons, so this rejects non-finite positions as well as
    // distant ones.
    return std::fabs(p.x) <= limits::kMaxCoordinate && std::fabs(p.y) <= limits::kMaxCoordinate;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() { destroyBody(); }

void Rigidbody2D::onEnable() { ensureBody(); }
void Rigidbody2D::onDisable() { destroyBody(); }
void Rigidbody2D::onDestroy() { destroyBody(); }

void Rigidbody2D::onFieldsChanged() {
    // Without a body there is nothing to update: ensureBody reads the fields itself when it
    // creates one.
    if (body_) pushFields();
}

// Stops at the first field out of range, so one message names one field even when several are
// wrong.
std::optional<std::string> Rigidbody2D::fieldProblem() const {
    using namespace limits;
    if (auto p = outside("mass", mass, kMinMass, kMaxMass)) return p;
    if (auto p = outside("gravityScale", gravityScale, -kMaxFactor, kMaxFactor)) return p;
    if (auto p = outside("drag", drag, 0, kMaxFactor)) return p;
    if (auto p = outside("angularDrag", angularDrag, 0, kMaxFactor)) return p;
    if (auto p = outside("velocity", velocity, kMaxSpeed)) return p;
    return outside("angularVelocity", angularVelocity, -kMaxSpeed, kMaxSpeed);
}

// A root object gives 0 and an object under two ancestors gives 2.
int Rigidbody2D::depth() const {
    int d = 0;
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) ++d;
    return d;
}

// Only warns and reports; the caller puts the old values back. phys_ must be set before this is
// called.
bool Rigidbody2D::validFields() {
    auto problem = fieldProblem();
    if (!problem) return true;
    phys_->warn(*this, *problem + "; kept the previous values");
    return false;
}

bool Rigidbody2D::ensureBody() {
    if (body_) return true;
    if (!isActiveAndEnabled()) return false;
    phys_ = &world().service<PhysicsWorld>();
    // These match the fields' declared defaults. They must be in place before validFields, because
    // a new body has no earlier accepted values to fall back on.
    applied_ = {RigidbodyType2D::Dynamic, false, 1, 1, 0, 0.05f, 0, false, {}, 0};
    if (!validFields()) {
        mass = applied_.mass;
        gravityScale = applied_.gravityScale;
        drag = applied_.drag;
        angularDrag = applied_.angularDrag;
        velocity = applied_.velocity;
        angularVelocity = applied_.angularVelocity;
    }
    Transform& t = transform();
    Vec3 p = t.position();
    float deg = t.rotation();
    if (!inWorld({p.x, p.y}) || !std::isfinite(deg)) {
        phys_->warn(*this, "its transform is not finite or out of the world; placed at the origin");
        // Clears z too, so the depth kept in z_ does not come from a bad transform.
        p = {};
        deg = 0;
    }
    b2BodyDef def;
    def.type = nativeType(bodyType);
    def.position = {p.x, p.y};
    def.angle = deg * kDeg2Rad;
    def.linearVelocity = toB2(velocity);
    def.angularVelocity = angularVelocity * kDeg2Rad;
    def.linearDamping = drag;
    def.angularDamping = angularDrag;
    def.gravityScale = gravityScale;
    def.bullet = isBullet;
    def.fixedRotation = (constraints & RigidbodyConstraints2D::FreezeRotation) != 0;
    // The body keeps this component's address, so the component must not move in memory while the
    // body exists.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = phys_->box2d().CreateBody(&def);
    // Records what the definition already gave Box2D, so the next pushFields finds no difference
    // and does nothing.
    applied_ = {bodyType,    useAutoMass, mass,     gravityScale, drag,
                angularDrag, constraints, isBullet, velocity,     angularVelocity};
    z_ = p.z;
    // Starting the written and good poses equal to the body's means writeBack leaves an unmoved
    // body's transform alone, and afterStep has a pose to return to from the first step.
    writtenX_ = goodX_ = p.x;
    writtenY_ = goodY_ = p.y;
    writtenAngle_ = goodAngle_ = def.angle;
    writtenDeg_ = deg;
    version_ = t.version();
    depth_ = depth();
    phys_->addBody(this);
    refreshMass();
    rebuildFreeze();
    phys_->claimColliders(*this);
    return true;
}

// Reached from disabling, destruction and the destructor; after the first call body_ is null and
// later ones return at once. Pending moves are dropped, so they do not carry over to a new body.
void Rigidbody2D::destroyBody() {
    if (!body_) return;
    movePosition_.reset();
    moveRotation_.reset();
    if (!phys_) {  // the simulation went first and took the body with it
        body_ = nullptr;
        freezeJoint_ = nullptr;
        return;
    }
    pullVelocity();  // a body enabled again carries on as it was
    phys_->releaseBody(*this);
    // Box2D destroys a body's joints along with it, so the freeze joint goes first; destroying it
    // after the body would use a dead pointer.
    if (freezeJoint_) phys_->box2d().DestroyJoint(freezeJoint_);
    freezeJoint_ = nullptr;
    phys_->box2d().DestroyBody(body_);
    body_ = nullptr;
    phys_->removeBody(this);
}

// Pushing first keeps calls in order: a velocity assigned just before an impulse is handed over,
// then the impulse adds to it. Otherwise the pullVelocity after the impulse would overwrite the
// assigned value.
bool Rigidbody2D::ready() {
    if (!body_) return false;
    pushFields();
    return true;
}

void Rigidbody2D::pushFields() {
    const Applied& a = applied_;
    // The comparison is exact. A NaN mass never equals the applied one, so it always goes on to
    // validation.
    bool same = bodyType == a.bodyType && useAutoMass == a.useAutoMass && mass == a.mass &&
                gravityScale == a.gravityScale && drag == a.drag && angularDrag == a.angularDrag &&
                constraints == a.constraints && isBullet == a.isBullet && velocity == a.velocity &&
                angularVelocity == a.angularVelocity;
    if (same) return;
    // One bad number reverts all six numeric fields, while a new type, flag or constraint set in
    // the same edit still goes through.
    if (!validFields()) {
        mass = a.mass;
        gravityScale = a.gravityScale;
        drag = a.drag;
        angularDrag = a.angularDrag;
        velocity = a.velocity;
        angularVelocity = a.angularVelocity;
    }
    // A copy, not the reference above: applied_ is overwritten next, and the comparisons below
    // need the old values.
    Applied was = applied_;
    applied_ = {bodyType,    useAutoMass, mass,     gravityScale, drag,
                angularDrag, constraints, isBullet, velocity,     angularVelocity};
    bool massDirty = false, freezeDirty = false;
    if (bodyType != was.bodyType) {
        // Box2D drops the body's contacts on a type change; touching pairs should not see exit and enter.
        ContactRecorder& rec = phys_->contacts();
        rec.beginRebuild();
        body_->SetType(nativeType(bodyType));
        rec.endRebuild();
        // SetType recomputes mass from the fixtures, losing an authored mass, and the freeze joint
        // exists only on dynamic bodies.
        massDirty = freezeDirty = true;
    }
    if (useAutoMass != was.useAutoMass || mass != was.mass) massDirty = true;
    if (gravityScale != was.gravityScale) body_->SetGravityScale(gravityScale);
    if (drag != was.drag) body_->SetLinearDamping(drag);
    if (angularDrag != was.angularDrag) body_->SetAngularDamping(angularDrag);
    if (constraints != was.constraints) {
        body_->SetFixedRotation((constraints & RigidbodyConstraints2D::FreezeRotation) != 0);
        // SetFixedRotation also resets the mass data from the fixtures, so the authored mass has
        // to be applied again.
        massDirty = freezeDirty = true;
    }
    if (isBullet != was.isBullet) body_->SetBullet(isBullet);
    // Comes after the type change because Box2D ignores velocities set on a static body: going
    // from static to dynamic with a new velocity in one edit keeps that velocity.
    if (velocity != was.velocity) body_->SetLinearVelocity(toB2(velocity));
    if (angularVelocity != was.angularVelocity) body_->SetAngularVelocity(angularVelocity * kDeg2Rad);
    if (massDirty) refreshMass();
    if (freezeDirty) rebuildFreeze();
    pullVelocity();  // frozen axes and type changes can change it
}

// Writes applied_ together with the fields so that a change made by Box2D is not taken for an edit
// by game code. A field velocity not yet pushed is overwritten here.
void Rigidbody2D::pullVelocity() {
    if (!body_) return;
    velocity = fromB2(body_->GetLinearVelocity());
    angularVelocity = body_->GetAngularVelocity() * kRad2Deg;
    applied_.velocity = velocity;
    applied_.angularVelocity = angularVelocity;
}

void Rigidbody2D::refreshMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();  // from the fixtures' density
    if (useAutoMass) {
        // Setting both keeps the computed mass from looking like an edit at the next pushFields.
        mass = applied_.mass = body_->GetMass();
        return;
    }
    b2MassData md;
    body_->GetMassData(&md);
    // A body without fixture mass has nothing to scale, and the division would be by zero. With
    // fixtures of mass 2 and I = 0.5, an authored mass of 6 gives k = 3 and I = 1.5; the centre of
    // mass stays put.
    if (md.mass > 0) {
        // Keep the shape's distribution, scaled to the authored mass. I is about the origin here.
        float k = mass / md.mass;
        md.I *= k;
    }
    md.mass = mass;
    body_->SetMassData(&md);
}

void Rigidbody2D::rebuildFreeze() {
    if (!body_) return;
    if (freezeJoint_) phys_->box2d().DestroyJoint(freezeJoint_);
    freezeJoint_ = nullptr;
    int axes = constraints & RigidbodyConstraints2D::FreezePosition;
    b2Vec2 p = body_->GetPosition();
    // The hold point is wherever the body is now, so a rebuild after a teleport freezes it at the
    // new place. It is recorded even when no joint is made.
    frozenX_ = p.x;
    frozenY_ = p.y;
    if (!axes || body_->GetType() != b2_dynamicBody) return;
    // A joint to the ground lets contacts and joints treat the axis as held during the solve; the
    // exact value is put back after each step.
    if (axes == RigidbodyConstraints2D::FreezePosition) {
        // Pins the body's origin but leaves it free to turn; FreezeRotation is handled by the
        // fixed-rotation flag instead.
        b2RevoluteJointDef def;
        def.bodyA = phys_->ground();
        def.bodyB = body_;
        // A world position used as a ground-local anchor, which is right only while the ground
        // body sits unrotated at the world origin.
        def.localAnchorA = p;
        def.localAnchorB.SetZero();
        def.collideConnected = true;
        freezeJoint_ = phys_->box2d().CreateJoint(&def);
    } else {
        b2WheelJointDef def;  // point on a line: free along the other axis and in rotation
        def.bodyA = phys_->ground();
        def.bodyB = body_;
        def.localAnchorA = p;
        def.localAnchorB.SetZero();
        // The axis is the direction left free, not the frozen one: FreezePositionX gives (0, 1),
        // so the body slides along y.
        def.localAxisA = axes == RigidbodyConstraints2D::FreezePositionX ? b2Vec2(0, 1) : b2Vec2(1, 0);
        def.collideConnected = true;
        freezeJoint_ = phys_->box2d().CreateJoint(&def);
    }
}

// ---------------------------------------------------------------- step phases

void Rigidbody2D::syncFromTransform() {
    Transform& t = transform();
    // An unchanged version means nobody moved the transform since recordVersion, so the body's
    // pose stands.
    if (t.version() == version_) return;
    version_ = t.version();
    movedByGame_ = true;
    // Parents must write back before their children, so a new depth means the body order has to be
    // worked out again.
    if (int d = depth(); d != depth_) {
        depth_ = d;
        phys_->bodyOrderChanged();
    }
    Vec3 p = t.position();
    float deg = t.rotation();
    // version_ is already up to date here, so one bad move warns once and not again at every step.
    if (!inWorld({p.x, p.y}) || !std::isfinite(deg)) {
        phys_->warn(*this,
                    "its transform was moved to a non-finite pose or out of the world; kept the body "
                    "where it was");
        writtenX_ = NAN;  // forces the write-back to restore the transform
        return;
    }
    z_ = p.z;
    b2Vec2 pos = body_->GetPosition();
    float angle = body_->GetAngle();
    // Keep the body's winding: joint angles and limits are measured on the unwrapped angle.
    float delta = mathf::deltaAngle(angle * kRad2Deg, deg);
    // Turns under 0.0001 degrees are treated as conversion noise. For a body at 370 degrees and a
    // transform set to 20, delta is 10 and the target 380, not 20.
    float target = std::fabs(delta) < 1e-4f ? angle : angle + delta * kDeg2Rad;
    // Leaves a sleeping body asleep when the transform was touched without changing x, y or angle;
    // a new z has already been stored.
    if (pos.x == p.x && pos.y == p.y && target == angle) return;
    body_->SetTransform({p.x, p.y}, target);
    body_->SetAwake(true);
    writtenX_ = goodX_ = p.x;
    writtenY_ = goodY_ = p.y;
    writtenAngle_ = goodAngle_ = target;
    writtenDeg_ = deg;
    // Moves the hold point along, or afterStep would pull the body back to where it was frozen
    // before.
    if (constraints & RigidbodyConstraints2D::FreezePosition) rebuildFreeze();
}

void Rigidbody2D::startMoves(float dt) {
    if (!movePosition_ && !moveRotation_) return;
    bool dynamic = body_->GetType() == b2_dynamicBody;
    if (movePosition_) {
        b2Vec2 v0 = body_->GetLinearVelocity();
        moveRestoreX_ = v0.x;
        moveRestoreY_ = v0.y;
        // Distance over time: 0.1 m with dt = 0.02 needs 5 m/s.
        b2Vec2 v = (1.0f / dt) * (toB2(*movePosition_) - body_->GetPosition());
        if (dynamic) {
            // Undo what the step does to the velocity before it moves the body: gravity, then damping.
            v *= 1.0f + dt * body_->GetLinearDamping();
            // The step adds gravity before it damps, so this undoes them in reverse. For 5 m/s
            // upward with damping 2, gravity -10 and dt = 0.02: 5 * 1.04 + 0.2 = 5.4, and the step
            // makes (5.4 - 0.2) / 1.04 = 5.
            v -= dt * body_->GetGravityScale() * phys_->box2d().GetGravity();
        }
        if (constraints & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
        if (constraints & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
        body_->SetLinearVelocity(v);
    }
    if (moveRotation_ && !(constraints & RigidbodyConstraints2D::FreezeRotation)) {
        moveRestoreAngular_ = body_->GetAngularVelocity();
        float w = (*moveRotation_ - body_->GetAngle()) / dt;
        if (dynamic) w *= 1.0f + dt * body_->GetAngularDamping();
        body_->SetAngularVelocity(w);
    }
    // Box2D does not move sleeping bodies, so the body must be awake for the move to happen.
    body_->SetAwake(true);
}

void Rigidbody2D::afterStep() {
    movedByGame_ = false;
    b2BodyType type = body_->GetType();
    if (type == b2_kinematicBody && (movePosition_ || moveRotation_)) {
        // Nothing pushes a kinematic body: land exactly and keep the velocity it had before the move.
        b2Vec2 p = movePosition_ ? toB2(*movePosition_) : body_->GetPosition();
        float a = moveRotation_ ? *moveRotation_ : body_->GetAngle();
        body_->SetTransform(p, a);
        if (movePosition_) body_->SetLinearVelocity({moveRestoreX_, moveRestoreY_});
        if (moveRotation_) body_->SetAngularVelocity(moveRestoreAngular_);
    }
    // A request lasts one step. A dynamic body is not snapped to its target, since contacts may
    // have stopped it, and it keeps the velocity it ends with.
    movePosition_.reset();
    moveRotation_.reset();

    int axes = constraints & RigidbodyConstraints2D::FreezePosition;
    if (axes && type == b2_dynamicBody) {
        b2Vec2 p = body_->GetPosition(), held = p;
        if (axes & RigidbodyConstraints2D::FreezePositionX) held.x = frozenX_;
        if (axes & RigidbodyConstraints2D::FreezePositionY) held.y = frozenY_;
        // Skipped when the body has not drifted, as SetTransform also updates its collision
        // proxies.
        if (!(held == p)) body_->SetTransform(held, body_->GetAngle());
        // No drift: no speed along a frozen axis (the joint carries an off-centre body's swing).
        b2Vec2 v = body_->GetLinearVelocity();
        if (axes & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
        if (axes & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
        body_->SetLinearVelocity(v);
    }

    b2Vec2 p = body_->GetPosition(), v = body_->GetLinearVelocity();
    float a = body_->GetAngle(), w = body_->GetAngularVelocity();
    // Checked after the move and freeze corrections, so the good pose is the one writeBack will
    // use, and a bad one never replaces it.
    if (inWorld(p) && finite(v) && std::isfinite(a) && std::isfinite(w)) {
        goodX_ = p.x;
        goodY_ = p.y;
        goodAngle_ = a;
        return;
    }
    phys_->warn(*this,
                fmt::format("its position left the world or its velocity stopped being finite; put back at "
                            "({}, {}) at rest",
                            goodX_, goodY_));
    body_->SetTransform({goodX_, goodY_}, goodAngle_);
    body_->SetLinearVelocity({0, 0});
    body_->SetAngularVelocity(0);
}

void Rigidbody2D::writeBack() {
    b2Vec2 p = body_->GetPosition();
    float a = body_->GetAngle();
    // Also when a parent's write moved this transform: a body keeps its own pose, moving or at rest.
    bool draggedByParent = transform().version() != version_;
    if (p.x != writtenX_ || p.y != writtenY_ || a != writtenAngle_ || draggedByParent) {
        // An unturned body reuses the stored degrees: converting to radians and back could turn an
        // exact 30 into a near miss.
        float deg = a == writtenAngle_ ? writtenDeg_ : a * kRad2Deg;
        transform().setPose({p.x, p.y, z_}, deg);
        writtenX_ = p.x;
        writtenY_ = p.y;
        writtenAngle_ = a;
        writtenDeg_ = deg;
    }
    pullVelocity();
}

// Runs after the write-backs so that the change made by setPose is not read as a game move at the
// next syncFromTransform.
void Rigidbody2D::recordVersion() { version_ = transform().version(); }

// ---------------------------------------------------------------- forces and moves

void Rigidbody2D::addForce(Vec2 force, ForceMode mode) {
    if (!ready()) return;
    if (!finiteVec(force)) return phys_->warn(*this, "addForce was given a non-finite force; ignored");
    if (mode == ForceMode::Force) {
        body_->ApplyForceToCenter(toB2(force), true);
    } else {
        body_->ApplyLinearImpulseToCenter(toB2(force), true);
        // Refreshes the field at once. Otherwise game code adding to velocity would start from the
        // old value, and the next push would erase the impulse.
        pullVelocity();
    }
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    if (!ready()) return;
    if (!finiteVec(force) || !finiteVec(worldPoint))
        return phys_->warn(*this, "addForceAtPosition was given a non-finite force or point; ignored");
    if (mode == ForceMode::Force) {
        body_->ApplyForce(toB2(force), toB2(worldPoint), true);
    } else {
        body_->ApplyLinearImpulse(toB2(force), toB2(worldPoint), true);
        pullVelocity();
    }
}

void Rigidbody2D::addRelativeForce(Vec2 localForce, ForceMode mode) {
    if (!ready()) return;
    // Only the direction is turned into world space; addForce does the finite check and the
    // velocity refresh.
    addForce(fromB2(body_->GetWorldVector(toB2(localForce))), mode);
}

void Rigidbody2D::addTorque(float torque, ForceMode mode) {
    if (!ready()) return;
    if (!std::isfinite(torque)) return phys_->warn(*this, "addTorque was given a non-finite torque; ignored");
    if (mode == ForceMode::Force) {
        body_->ApplyTorque(torque, true);
    } else {
        body_->ApplyAngularImpulse(torque, true);
        pullVelocity();
    }
}

void Rigidbody2D::movePosition(Vec2 position) {
    if (!body_) return;
    if (!finiteVec(position))
        return phys_->warn(*this, "movePosition was given a non-finite position; ignored");
    // Only stored here; startMoves turns it into a velocity when dt is known.
    movePosition_ = position;
}

void Rigidbody2D::moveRotation(float degrees) {
    if (!body_) return;
    if (!std::isfinite(degrees))
        return phys_->warn(*this, "moveRotation was given a non-finite angle; ignored");
    // The shortest way round from where the body is.
    float a = body_->GetAngle();
    // A body at 350 degrees asked for 10 gets 350 + 20 = 370, so it turns 20 forward and not 340
    // back.
    moveRotation_ = a + mathf::deltaAngle(a * kRad2Deg, degrees) * kDeg2Rad;
}

// ---------------------------------------------------------------- pose and queries

Vec2 Rigidbody2D::position() const {
    // While a body exists this is its pose, so a transform moved by game code shows here only
    // after the next sync.
    return body_ ? fromB2(body_->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : transform().rotation(); }

void Rigidbody2D::setPosition(Vec2 p) {
    if (!finiteVec(p)) {
        // phys_ stays null until the first ensureBody, and then the bad value is dropped without a
        // warning.
        if (phys_) phys_->warn(*this, "setPosition was given a non-finite position; ignored");
        return;
    }
    Transform& t = transform();
    t.setPosition({p.x, p.y, t.position().z});
    // Without a body the transform alone changes, and ensureBody picks the pose up later. A finite
    // position outside the world is still refused by the sync.
    if (ready()) syncFromTransform();
}

void Rigidbody2D::setRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        if (phys_) phys_->warn(*this, "setRotation was given a non-finite angle; ignored");
        return;
    }
    transform().setRotation(degrees);
    if (ready()) syncFromTransform();
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    return body_ ? fromB2(body_->GetWorldCenter()) : transform().position().xy();
}

float Rigidbody2D::inertia() const {
    if (!body_) return 0;
    // Box2D gives inertia about the body's origin; taking off mass times squared distance moves it
    // to the centre of mass. With 5, mass 2 and a centre 1 m away, the result is 3.
    return body_->GetInertia() - body_->GetMass() * body_->GetLocalCenter().LengthSquared();
}

Vec2 Rigidbody2D::getPointVelocity(Vec2 worldPoint) const {
    return body_ ? fromB2(body_->GetLinearVelocityFromWorldPoint(toB2(worldPoint))) : Vec2{};
}

bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::sleep() {
    // Box2D also zeroes the velocities and pending forces of a body put to sleep; the velocity
    // fields show this at the next pullVelocity.
    if (body_) body_->SetAwake(false);
}

}  // namespace rc
