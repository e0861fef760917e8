/*
 * Builds a Box2D distance joint from the frame the base class works out and keeps it in step with
 * the public fields. createNative records the length and mode it used; applySettings compares the
 * fields with that record and leaves Box2D alone when nothing differs.
 */
#include "platform/physics/distance_joint2d.h"

#include <fmt/format.h>

#include "platform/core/value_limits.h"
#include "platform/physics/box2d_glue.h"
#include "platform/physics/physics_world.h"

namespace rc {

b2Joint* DistanceJoint2D::createNative(b2World& world, const Frame& f) {
    // Written back to the public field, so the applySettings call that follows creation finds the
    // measured length already applied.
    if (autoConfigureDistance) distance = Vec2::distance(f.ownWorld, f.connectedWorld);
    b2DistanceJointDef def;
    fillDef(def, f);
    def.length = def.maxLength = distance;
    // With distance 3, a rod gets the range 3 to 3 and a rope 0 to 3.
    def.minLength = maxDistanceOnly ? 0.0f : distance;
    appliedDistance_ = distance;
    appliedRope_ = maxDistanceOnly;
    return world.CreateJoint(&def);
}

void DistanceJoint2D::applySettings() {
    // Changing a live joint from 3 to -2 puts 3 back, and the comparison below then returns early.
    if (!std::isfinite(distance) || distance < 0) {
        phys_->warn(*this, fmt::format("distance {} must be finite and not negative; kept {}", distance,
                                       appliedDistance_));
        distance = appliedDistance_;
    }
    if (distance == appliedDistance_ && maxDistanceOnly == appliedRope_) return;
    auto* j = static_cast<b2DistanceJoint*>(joint_);
    // Box2D keeps min <= max: open the range first, then close it on the new distance.
    j->SetMinLength(0);
    j->SetMaxLength(distance);
    j->SetLength(distance);
    if (!maxDistanceOnly) j->SetMinLength(distance);
    // These length setters do not wake bodies, and a sleeping pair would not be solved for the new
    // length.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
    appliedDistance_ = distance;
    appliedRope_ = maxDistanceOnly;
}

float DistanceJoint2D::currentDistance() const {
    return joint_ ? static_cast<b2DistanceJoint*>(joint_)->GetCurrentLength() : 0;
}

std::optional<std::string> DistanceJoint2D::fieldProblem() const {
    if (auto p = Joint2D::fieldProblem()) return p;
    return limits::outside("distance", distance, 0, limits::kMaxLength);
}

}  // namespace rc
