/*
 * Rebuilds a running b2World, object by object, in a second b2World that the caller owns and steps
 * by itself. World switches are copied first, then bodies with their fixtures, then joints,
 * because a joint definition needs both of its copied bodies; a map from source body to copied
 * body links the two stages. Joints are rebuilt by kind, and a kind with no case is counted in the
 * result instead of copied. Contacts and the impulses stored in them stay behind, so the first
 * step of a copy finds its contacts anew and starts cold.
 */
#pragma once
// A bare Box2D copy of the physics of a running world: every body, fixture and joint of its b2World
// with their current state, stepped by nothing but b2World::Step. Only the layer matrix comes along,
// as the one contact filter any Box2D game with more than 16 layers needs.
#include <box2d/box2d.h>

#include <array>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/project.h"
#include "platform/physics/box2d_glue.h"
#include "platform/physics/collider2d.h"

namespace rc::bench {

// Installed in place of Box2D's default filter, so the category and mask bits that snapshot copies
// onto fixtures do not decide collisions here; the layer matrix does.
class LayerFilter final : public b2ContactFilter {
  public:
    explicit LayerFilter(const Project& p) : project_(p) {}
    // Fixture user data holds layer + 1; 0 for fixtures of no collider.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        uintptr_t la = a->GetUserData().pointer, lb = b->GetUserData().pointer;
        // Tested before the subtraction: 0 has no row in the matrix, and 0 - 1 would wrap around
        // in uintptr_t. Such a fixture collides with everything.
        if (!la || !lb) return true;
        return project_.layersCollide(static_cast<int>(la - 1), static_cast<int>(lb - 1));
    }

  private:
    // Held by value, so later changes to the project object it was built from do not reach the
    // copy's filter.
    Project project_;
};

// The b2World keeps only a raw pointer to its filter, so both must live together. Each sits on the
// heap behind a unique_ptr, which means moving a BareWorld leaves that pointer valid.
struct BareWorld {
    std::unique_ptr<b2World> world;
    std::unique_ptr<LayerFilter> filter;
    // A b2World does not store its iteration counts, so snapshot cannot read them and leaves these
    // defaults. A caller comparing costs must set them to the source's counts before the first
    // step.
    int velocityIterations = 8, positionIterations = 3;
    // Above 0, the copy has fewer constraints than its source, so its steps are not a
    // like-for-like measure.
    int skippedJoints = 0;
    void step(float dt) { world->Step(dt, velocityIterations, positionIterations); }
};

namespace detail {

// The joint j belongs to the source world, while a and b are already copies living in the target
// world, which owns the result. Anchors, axes and angles are copied in body-local terms; the
// definitions' Initialize helpers would take the current pose as the rest pose and shift the
// limits.
inline b2Joint* copyJoint(b2World& to, b2Joint* j, b2Body* a, b2Body* b) {
    auto common = [&](b2JointDef& d) {
        d.bodyA = a;
        d.bodyB = b;
        // The default is false, which drops contacts between the two joined bodies; a source joint
        // that allows them would lose them in the copy.
        d.collideConnected = j->GetCollideConnected();
    };
    switch (j->GetType()) {
        case e_revoluteJoint: {
            auto* s = static_cast<b2RevoluteJoint*>(j);
            b2RevoluteJointDef d;
            common(d);
            d.localAnchorA = s->GetLocalAnchorA();
            d.localAnchorB = s->GetLocalAnchorB();
            // Limits are measured from this angle. With a reference of 0.5 and limits of -0.2 and
            // 0.2, the bodies may stand 0.3 to 0.7 radians apart; left at 0, the copy would force
            // them into -0.2 to 0.2.
            d.referenceAngle = s->GetReferenceAngle();
            d.enableLimit = s->IsLimitEnabled();
            d.lowerAngle = s->GetLowerLimit();
            d.upperAngle = s->GetUpperLimit();
            d.enableMotor = s->IsMotorEnabled();
            d.motorSpeed = s->GetMotorSpeed();
            d.maxMotorTorque = s->GetMaxMotorTorque();
            return to.CreateJoint(&d);
        }
        case e_prismaticJoint: {
            auto* s = static_cast<b2PrismaticJoint*>(j);
            b2PrismaticJointDef d;
            common(d);
            d.localAnchorA = s->GetLocalAnchorA();
            d.localAnchorB = s->GetLocalAnchorB();
            d.localAxisA = s->GetLocalAxisA();
            d.referenceAngle = s->GetReferenceAngle();
            d.enableLimit = s->IsLimitEnabled();
            d.lowerTranslation = s->GetLowerLimit();
            d.upperTranslation = s->GetUpperLimit();
            d.enableMotor = s->IsMotorEnabled();
            d.motorSpeed = s->GetMotorSpeed();
            d.maxMotorForce = s->GetMaxMotorForce();
            return to.CreateJoint(&d);
        }
        case e_distanceJoint: {
            auto* s = static_cast<b2DistanceJoint*>(j);
            b2DistanceJointDef d;
            common(d);
            d.localAnchorA = s->GetLocalAnchorA();
            d.localAnchorB = s->GetLocalAnchorB();
            // Rest length and both bounds go over as stored, not as the bodies' present distance,
            // so a stretched joint stays stretched in the copy.
            d.length = s->GetLength();
            d.minLength = s->GetMinLength();
            d.maxLength = s->GetMaxLength();
            d.stiffness = s->GetStiffness();
            d.damping = s->GetDamping();
            return to.CreateJoint(&d);
        }
        case e_weldJoint: {
            auto* s = static_cast<b2WeldJoint*>(j);
            b2WeldJointDef d;
            common(d);
            d.localAnchorA = s->GetLocalAnchorA();
            d.localAnchorB = s->GetLocalAnchorB();
            d.referenceAngle = s->GetReferenceAngle();
            d.stiffness = s->GetStiffness();
            d.damping = s->GetDamping();
            return to.CreateJoint(&d);
        }
        case e_wheelJoint: {
            auto* s = static_cast<b2WheelJoint*>(j);
            b2WheelJointDef d;
            common(d);
            d.localAnchorA = s->GetLocalAnchorA();
            d.localAnchorB = s->GetLocalAnchorB();
            d.localAxisA = s->GetLocalAxisA();
            d.enableLimit = s->IsLimitEnabled();
            d.lowerTranslation = s->GetLowerLimit();
            d.upperTranslation = s->GetUpperLimit();
            d.enableMotor = s->IsMotorEnabled();
            d.motorSpeed = s->GetMotorSpeed();
            d.maxMotorTorque = s->GetMaxMotorTorque();
            d.stiffness = s->GetStiffness();
            d.damping = s->GetDamping();
            return to.CreateJoint(&d);
        }
        case e_motorJoint: {
            auto* s = static_cast<b2MotorJoint*>(j);
            b2MotorJointDef d;
            common(d);
            // The offsets are the pose the motor drives towards, not the present one, so the copy
            // keeps pulling to the same goal.
            d.linearOffset = s->GetLinearOffset();
            d.angularOffset = s->GetAngularOffset();
            d.maxForce = s->GetMaxForce();
            d.maxTorque = s->GetMaxTorque();
            d.correctionFactor = s->GetCorrectionFactor();
            return to.CreateJoint(&d);
        }
        case e_frictionJoint: {
            auto* s = static_cast<b2FrictionJoint*>(j);
            b2FrictionJointDef d;
            common(d);
            d.localAnchorA = s->GetLocalAnchorA();
            d.localAnchorB = s->GetLocalAnchorB();
            d.maxForce = s->GetMaxForce();
            d.maxTorque = s->GetMaxTorque();
            return to.CreateJoint(&d);
        }
        case e_mouseJoint: {
            auto* s = static_cast<b2MouseJoint*>(j);
            b2MouseJointDef d;
            common(d);
            d.target = s->GetTarget();
            d.maxForce = s->GetMaxForce();
            d.stiffness = s->GetStiffness();
            d.damping = s->GetDamping();
            return to.CreateJoint(&d);
        }
        default:
            return nullptr;  // pulleys and gears: none in the game
    }
}

}  // namespace detail

// Box2D keeps its lists newest first; the copy is built oldest first so its lists, and with them
// the contact and solver order, come out the same.
inline BareWorld snapshot(b2World& from, const Project& project) {
    BareWorld out;
    out.world = std::make_unique<b2World>(from.GetGravity());
    out.filter = std::make_unique<LayerFilter>(project);
    b2World& to = *out.world;
    to.SetContactFilter(out.filter.get());
    // These four switches decide how much work a step does, such as skipping sleeping bodies or
    // running continuous collision, so a differing default would skew a cost comparison.
    to.SetAllowSleeping(from.GetAllowSleeping());
    to.SetWarmStarting(from.GetWarmStarting());
    to.SetContinuousPhysics(from.GetContinuousPhysics());
    to.SetSubStepping(from.GetSubStepping());

    // The list can only be walked forwards, so it is gathered first and then read backwards.
    // Bodies created as A, B, C are listed C, B, A; creating the copies as A, B, C makes the new
    // list read C, B, A again.
    std::vector<b2Body*> bodies;
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
    std::unordered_map<b2Body*, b2Body*> copyOf;
    for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) {
        b2Body* s = *it;
        // Motion and sleep state go in through the definition, which takes them as given. Setting
        // a nonzero velocity on an existing body would wake a sleeping one.
        b2BodyDef d;
        d.type = s->GetType();
        d.position = s->GetPosition();
        d.angle = s->GetAngle();
        d.linearVelocity = s->GetLinearVelocity();
        d.angularVelocity = s->GetAngularVelocity();
        d.linearDamping = s->GetLinearDamping();
        d.angularDamping = s->GetAngularDamping();
        d.allowSleep = s->IsSleepingAllowed();
        d.awake = s->IsAwake();
        d.fixedRotation = s->IsFixedRotation();
        d.bullet = s->IsBullet();
        d.enabled = s->IsEnabled();
        d.gravityScale = s->GetGravityScale();
        b2Body* c = to.CreateBody(&d);
        copyOf[s] = c;

        std::vector<b2Fixture*> fixtures;
        for (b2Fixture* f = s->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
        for (auto ft = fixtures.rbegin(); ft != fixtures.rend(); ++ft) {
            b2Fixture* f = *ft;
            b2FixtureDef fd;
            fd.shape = f->GetShape();  // cloned by CreateFixture
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.restitutionThreshold = f->GetRestitutionThreshold();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            // Layer 8 is stored as 9 and read back as 8 by the filter, and layer 0 becomes 1,
            // distinct from no collider. The layer is read once, so later layer changes do not
            // reach the copy.
            if (Collider2D* col = colliderOf(f))
                fd.userData.pointer = static_cast<uintptr_t>(col->gameObject().layer()) + 1;
            c->CreateFixture(&fd);
        }
        // Has to follow the fixture loop, as CreateFixture recomputes the mass from density and
        // would overwrite these values. Box2D ignores SetMassData on bodies that are not dynamic.
        if (d.type == b2_dynamicBody) {
            b2MassData md;
            s->GetMassData(&md);  // the game sets masses of its own
            c->SetMassData(&md);
        }
    }

    std::vector<b2Joint*> joints;
    for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) joints.push_back(j);
    for (auto it = joints.rbegin(); it != joints.rend(); ++it) {
        b2Joint* j = *it;
        // Both bodies of a joint are in the source's body list, so the lookups succeed once the
        // loop above has finished.
        if (!detail::copyJoint(to, j, copyOf.at(j->GetBodyA()), copyOf.at(j->GetBodyB())))
            ++out.skippedJoints;
    }
    return out;
}

}  // namespace rc::bench
