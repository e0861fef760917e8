/*
 * Makes a Box2D weld joint from the base class's frame and turns frequency and damping ratio into
 * its angular spring.
 */
#include "platform/physics/fixed_joint2d.h"

#include <fmt/format.h>

#include "platform/physics/box2d_glue.h"
#include "platform/physics/physics_world.h"

namespace rc {

b2Joint* FixedJoint2D::createNative(b2World& world, const Frame& f) {
    b2WeldJointDef def;
    fillDef(def, f);
    // Makes the bodies' present relative angle the one the weld holds.
    def.referenceAngle = f.referenceAngle;
    return world.CreateJoint(&def);
}

void FixedJoint2D::applySettings() {
    if (!std::isfinite(frequency) || !std::isfinite(dampingRatio) || frequency < 0 || dampingRatio < 0) {
        phys_->warn(*this,
                    fmt::format("frequency {} and dampingRatio {} must be finite and not negative; made "
                                "rigid",
                                frequency, dampingRatio));
        // Written back to the fields, so the next call passes the check and does not warn again.
        frequency = dampingRatio = 0;
    }
    auto* j = static_cast<b2WeldJoint*>(joint_);
    // Both stay 0 when frequency is 0, which Box2D's weld treats as a rigid angle.
    float stiffness = 0, damping = 0;
    if (frequency > 0)
        b2AngularStiffness(stiffness, damping, frequency, dampingRatio, j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
}

}  // namespace rc
